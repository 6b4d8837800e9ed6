// Key scripts, as the programs read them, turned into the keys Playwright presses.
const namedKeys = {
  Enter: 'Enter', Esc: 'Escape', Backspace: 'Backspace', Tab: 'Tab', Space: 'Space', lt: '<',
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', Home: 'Home', End: 'End',
  PgUp: 'PageUp', PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete',
};
for (let number = 1; number <= 12; ++number) namedKeys[`F${number}`] = `F${number}`;

export function pressesOf(script) {
  const presses = [];
  for (let at = 0; at < script.length; ++at) {
    const character = script[at];
    if (character === '\n' || character === '\r') continue;
    if (character === '<') {
      const close = script.indexOf('>', at);
      const name = close < 0 ? undefined : namedKeys[script.slice(at + 1, close)];
      if (name === undefined) throw new Error(`bad key name at ${at} in ${script}`);
      presses.push(name);
      at = close;
    } else {
      presses.push(character === ' ' ? 'Space' : character);
    }
  }
  return presses;
}
