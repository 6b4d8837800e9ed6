// The program's side of the window module: finding it, opening it and calling its factory.
#include "frontends/window/window_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "core/printable_text.h"
#include "session/executable_folder.h"

namespace console {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0;
}

struct LoadedModule {
    WindowFrontEndFactory factory = nullptr;
    std::string problem;
};

LoadedModule openModule() {
    const std::string folder = executableFolder();
    const std::vector<std::string> candidates = {
        folder + "/" + windowModuleFileName,
        folder + "/" + windowModuleInstallFolder + "/" + windowModuleFileName,
    };
    for (const std::string& path : candidates) {
        if (access(path.c_str(), F_OK) != 0) continue;
        // The module is never closed: the front end's code and SDL's exit handlers live in it.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* error = dlerror();
            std::string reason = error != nullptr ? error : "unknown reason";
            // The loader's reason often begins with the file's name, which is given already.
            if (reason.rfind(path + ": ", 0) == 0) reason.erase(0, path.size() + 2);
            return {nullptr, "the window front end cannot be loaded from " + printableText(path) + ": " +
                                 printableText(reason)};
        }
        void* entry = dlsym(handle, windowFrontEndFactoryName);
        if (entry == nullptr)
            return {nullptr,
                    "the window front end " + printableText(path) + " has no " + windowFrontEndFactoryName};
        return {reinterpret_cast<WindowFrontEndFactory>(entry), {}};
    }
    return {nullptr, "the window front end " + std::string(windowModuleFileName) + " is neither in " +
                         printableText(folder) + " nor in " + printableText(folder) + "/" +
                         windowModuleInstallFolder};
}

const LoadedModule& loadedModule() {
    static const LoadedModule module = openModule();
    return module;
}

}  // namespace

bool windowModuleLoads() { return loadedModule().factory != nullptr; }

std::string windowModuleProblem() { return loadedModule().problem; }

bool windowDisplayAvailable() {
    // Only where a desktop is there: SDL would also take over a bare text console. Whether
    // the display answers is found when the window is opened.
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
}

std::unique_ptr<FrontEnd> makeWindowFrontEnd(const WindowModuleSettings& settings) {
    if (!windowModuleLoads()) throw WindowError(windowModuleProblem());
    return std::unique_ptr<FrontEnd>(loadedModule().factory(settings));
}

}  // namespace console
