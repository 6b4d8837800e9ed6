// Random keys into both units, as a student who types anything at any moment: no crash,
// no sanitizer report, and the invariants hold after every key. The soak must also reach
// the questions deep in the lessons and the homework, or it proves little.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bisection/bisection_unit.h"
#include "newton/newton_unit.h"
#include "soak_run.h"

namespace soak {
namespace {

// The keys of the coverage runs, with their seed: enough to reach every question.
constexpr long keysToReachEveryQuestion = 20000;
constexpr std::uint32_t coverageSeed = 1;

const std::vector<std::string> sharedQuestions = {
    "SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE",
    "      PRESS 'SPACE BAR' TO CONTINUE OR 'M' TO GO BACK TO THE MENU     ",
    "ARE YOU SURE? PRESS Y OR N",
    "END OF THIS UNIT.PRESS 1 TO SEE IT AGAIN.PRESS M TO GO BACK TO THE MENU.",
    "WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?",
    "WHAT IS THE COEFFICIENT OF X^2 ?",
    "WHAT IS THE CONSTANT TERM ?",
    "MISPLACEMENT OF THE SIGN.PRESS SPACE BAR FOR CORRECTION",
    "PRESS SPACE BAR TO REENTER A NON ZERO NUMBER.",
    "THIS IS IT . PRESS 1 TO CHANGE IT . PRESS SPACE BAR TO KEEP IT .",
    "THIS IS IT.NO MORE SPACE.PRESS 1 TO CHANGE IT, SPACE BAR TO KEEP IT.",
    "TOO LONG.PRESS SPACE BAR TO ENTER A SHORTER TERM.",
    "TOO LONG. PRESS SPACE BAR TO ENTER SHORTER ONE.",
    "LIMITED SPACE.PRESS 1 TO ENTER + OR - X,SPACE BAR FOR CONST.TERM.",
    "ENTER + OR - FOR YOUR X.",
    "WHAT IS THE LOWER BOUND OF YOUR INTERVAL ?",
    "WHAT IS THE UPPER BOUND OF YOUR INTERVAL ?",
    "YOUR INTERVAL IS EMPTY!PRESS SPACE BAR TO REENTER.",
};

void expectSound(const SoakSettings& settings, const SoakResult& result, const std::string& unitName) {
    const auto slowestMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(result.slowestKey).count();
    std::cout << unitName << " soak: seed " << settings.seed << ", " << result.keys << " keys in "
              << result.runs << " runs (" << result.chains << " chains), " << result.beeps << " beeps, "
              << result.questionsAsked.size() << " questions, slowest key " << slowestMicroseconds
              << " us at \"" << result.slowestKeyQuestion << "\"\n";
    if (std::getenv("SOAK_VERBOSE") != nullptr)
        for (const auto& question : result.questionsAsked) std::cout << "  asked \"" << question << "\"\n";
    EXPECT_TRUE(result.fault.empty())
        << unitName << ": " << result.fault << "\n  again with " << rerunText(settings);
}

// A soak of its own, the same whatever the environment asks, that must reach every question
// of the unit: a soak that never gets deep into the lessons and the homework proves little.
void expectEveryQuestionAsked(const std::string& unitName, const SoakResult& result,
                              std::vector<std::string> expectedQuestions) {
    ASSERT_EQ(result.keys, keysToReachEveryQuestion) << unitName << ": " << result.fault;
    expectedQuestions.insert(expectedQuestions.begin(), sharedQuestions.begin(), sharedQuestions.end());
    for (const auto& question : expectedQuestions)
        EXPECT_TRUE(result.questionsAsked.count(question))
            << unitName << " never asked \"" << question << "\" in " << result.keys << " keys";
}

SoakSettings coverageSettings() {
    SoakSettings settings;
    settings.seed = coverageSeed;
    settings.keys = keysToReachEveryQuestion;
    // Keys, not time, end a coverage run, however slow the build.
    settings.time = std::chrono::hours(24);
    return settings;
}

// The replay draws its tangents from the guesses' columns.
std::string guessColumnFault(const newton::NewtonUnit& newtonUnit) {
    for (std::size_t k = 1; k < newtonUnit.guessColumn.size(); ++k) {
        const int16_t column = newtonUnit.guessColumn[k];
        if (column < 0 || column >= console::pixelWidth)
            return "guessColumn[" + std::to_string(k) + "] is " + std::to_string(column);
    }
    return {};
}

// The Newton unit under the soak's keys, its guesses' columns checked after every key.
SoakResult soakNewtonUnit(const SoakSettings& settings) {
    // The unit of the run under way.
    const newton::NewtonUnit* unit = nullptr;
    return runSoak(
        settings, shell::newtonUnit,
        [&unit](console::Console& console, shell::PackageState state) {
            SoakUnit made = makeSoakUnit<newton::NewtonUnit>(console, std::move(state));
            unit = static_cast<const newton::NewtonUnit*>(made.work.get());
            return made;
        },
        [&unit](const poly::Workbench&) { return guessColumnFault(*unit); });
}

SoakResult soakBisectionUnit(const SoakSettings& settings) {
    return runSoak(settings, shell::bisectionUnit, makeSoakUnit<bisection::BisectionUnit>);
}

TEST(Soak, NewtonUnitTakesAnyKeys) {
    const SoakSettings settings = settingsFromEnvironment();
    expectSound(settings, soakNewtonUnit(settings), "newton-unit");
}

TEST(Soak, BisectionUnitTakesAnyKeys) {
    const SoakSettings settings = settingsFromEnvironment();
    expectSound(settings, soakBisectionUnit(settings), "bisection-unit");
}

TEST(SoakCoverage, NewtonUnitAsksEveryQuestion) {
    const SoakResult result = soakNewtonUnit(coverageSettings());
    expectEveryQuestionAsked(
        "newton-unit", result,
        {
            "CAN YOU GIVE A VALUE OF X CLOSE ENOUGH TO A ROOT OF P(X), Y OR N ?",
            "OVERFLOW.PRESS SPACE BAR FOR A NEW INTERVAL,OR 1 FOR ANOTHER POLYNOMIAL.",
            "WHAT IS YOUR GUESS OF A ROOT OF P(X) ?",
            "NO CONVERGENCE.1: TO SEE WHY,2: ANOTHER GUESS,3: ANOTHER POLYNOMIAL,4: MENU.",
            "PRESS SPACE BAR TO CONTINUE.",
            "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR OTHER ZEROS,E FOR ELSE",
            "PRESS SP.BAR TO LOOK FOR OTHER ZEROS, E FOR ELSE",
            "OVERFLOW. PRESS SPACE BAR FOR A NEW GUESS, OR E FOR ELSE.",
            "PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.",
        });
}

TEST(SoakCoverage, BisectionUnitAsksEveryQuestion) {
    const SoakResult result = soakBisectionUnit(coverageSettings());
    expectEveryQuestionAsked(
        "bisection-unit", result,
        {
            "CAN YOU GIVE 2 VALUES OF X AT WHICH P(X) HAS OPPOSITE SIGNS, Y OR N ?",
            "OVERFLOW. PRESS SPACE BAR FOR A NEW INTERVAL, OR E FOR ELSE.",
            "WHAT IS THE LOWER BOUND OF YOUR SUBINTERVAL ?",
            "WHAT IS THE UPPER BOUND OF YOUR SUBINTERVAL ?",
            "SAME SIGN AT ENDPOINTS. PRESS SPACE BAR TO REENTER, E FOR ELSE.",
            "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR 0THER ZEROS,E TO END THIS UNIT",
            "PRESS SPACE BAR TO LOOK FOR OTHER ZEROS, E FOR ELSE.",
            "OVERFLOW. PRESS SPACE BAR FOR A NEW SUBINTERVAL, OR E FOR ELSE.",
            "PRESS 1 TO TRY ANOTHER POLYNOMIAL. PRESS M TO GO BACK TO THE MENU.",
        });
}

}  // namespace
}  // namespace soak
