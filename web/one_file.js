// The package as one file, to open from a disk with no server and no network: the files a
// site serves beside its pages are carried here, packed with gzip, and the address names
// the program that runs, ?program=NAME (the package menu without one). web/site_pages.mjs
// fills in the programs and the files.
(function () {
  var programs = PROGRAMS;
  var packed = PACKED;
  var types = { wasm: 'application/wasm', js: 'text/javascript' };
  var has = function (table, name) { return Object.prototype.hasOwnProperty.call(table, name); };
  var asked = new URLSearchParams(window.location.search).get('program');
  var program = has(programs, asked) ? asked : 'tarvelin';

  // A packed file as a server would send it.
  function response(name) {
    var text = window.atob(packed[name]), bytes = new Uint8Array(text.length);
    for (var at = 0; at < text.length; ++at) bytes[at] = text.charCodeAt(at);
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream, { headers: { 'Content-Type': types[name.split('.').pop()] } });
  }

  window.packedSite = {
    program: program,
    firstScreen: programs[program].firstScreen,
    response: response,
    // A script of the site, run as one of the page's own.
    runScript: function (name) {
      return response(name).text().then(function (text) {
        var script = document.createElement('script');
        script.textContent = text;
        document.head.appendChild(script);
      });
    },
    // What a module's script needs to take its code from here rather than fetch it.
    moduleSettings: function (name) {
      return {
        instantiateWasm: function (imports, receive) {
          response(name).arrayBuffer()
            .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
            .then(function (made) { receive(made.instance, made.module); });
          return {};
        },
      };
    },
    // A program's page is this file with the program named; null for a program it lacks.
    addressOf: function (page) {
      var name = page.replace(/\.html$/, '');
      return has(programs, name) ? '?program=' + name : null;
    },
    // The page made this program's. A file has no address for a link or a course page
    // (the recording stands in for them), and nothing for a service worker to keep.
    fitPage: function () {
      var title = programs[program].title;
      document.title = title;
      document.querySelector('h1').textContent = title;
      document.getElementById('shown').setAttribute('aria-label', title);
      document.querySelector('#ended a').setAttribute('href', '?program=' + program);
      document.getElementById('copy-link').hidden = true;
      document.getElementById('copy-embed').hidden = true;
      delete window.Module.onFirstPresent;
    },
  };
})();
