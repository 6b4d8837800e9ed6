#include "soak_run.h"

#include <cstdlib>
#include <random>

#include "session/console.h"
#include "shell/package_screen.h"
#include "shell/unit_program.h"

namespace soak {

namespace {

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= 0 ? value : fallback;
}

}  // namespace

SoakSettings settingsFromEnvironment() {
    SoakSettings settings;
    settings.seed = std::uint32_t(environmentNumber("SOAK_SEED", settings.seed));
    settings.keys = environmentNumber("SOAK_KEYS", settings.keys);
    settings.time = std::chrono::seconds(environmentNumber("SOAK_SECONDS", settings.time.count()));
    return settings;
}

std::string rerunText(const SoakSettings& settings) {
    return "SOAK_SEED=" + std::to_string(settings.seed) + " SOAK_KEYS=" + std::to_string(settings.keys);
}

SoakResult runSoak(const SoakSettings& settings, const shell::UnitIdentity& identity,
                   const UnitMaker& makeUnit, const UnitCheck& unitCheck) {
    SoakFrontEnd frontEnd(settings.seed, settings.keys, settings.time, unitCheck);
    // Every display kind draws the frame its own way; the last stands for all other texts.
    const char* const displayKinds[] = {"C", "C", "M", "", "X"};
    std::mt19937 displayChoice(settings.seed);
    SoakResult result;
    while (!frontEnd.exhausted()) {
        ++result.runs;
        const long keysBefore = frontEnd.keysTyped;
        console::Screen screen;
        console::Console console(frontEnd, screen);
        const std::string kind = displayKinds[displayChoice() % std::size(displayKinds)];
        const SoakUnit unit = makeUnit(
            console, shell::stateForUnit(shell::defaultPackageState(kind), identity.packageMenuItem));
        frontEnd.attach(*unit.workbench);
        try {
            shell::startUnit(unit.workbench->shell, *unit.work, identity, console::StartKind::OnItsOwn);
        } catch (const console::ProgramEnd&) {
            // Keys used up, QUIT, or a chain: the run is over either way.
        } catch (const console::ArithmeticError&) {
            frontEnd.fail("an arithmetic error escaped from its guarded stretch");
        } catch (const std::exception& error) {
            frontEnd.fail(std::string("the unit threw: ") + error.what());
        }
        frontEnd.runEnded();
        if (frontEnd.keysTyped == keysBefore && !frontEnd.exhausted())
            frontEnd.fail("a run ended without a key");
    }
    result.keys = frontEnd.keysTyped;
    result.chains = frontEnd.chains;
    result.beeps = frontEnd.beeps;
    result.slowestKey = frontEnd.slowestKey;
    result.slowestKeyQuestion = frontEnd.slowestKeyQuestion;
    result.questionsAsked = frontEnd.questionsAsked;
    result.fault = frontEnd.fault;
    return result;
}

}  // namespace soak
