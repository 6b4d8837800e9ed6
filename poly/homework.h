// The named points of the homework and what sets the two units' openings apart.
#pragma once

#include <string>

#include "shell/question.h"

namespace poly {

// Where the homework goes on. A unit's iteration returns to one of these; BackToMenu ends
// the homework and hands control back to the main menu.
enum class HomeworkPoint {
    StartHomework,
    EnterPolynomial,
    OfferGraph,
    ShowGraphOffer,  // the two lines of the graph offer, then AskInterval
    AskInterval,
    KeepOrChangeInterval,
    BeginIteration,
    EndOfHomework,
    BackToMenu,
};

// When the graph offer on rows 23 and 24 is blanked again: before the interval line, or
// only once the interval is kept.
enum class OfferBlanking { BeforeIntervalLine, AfterIntervalKept };

// The texts and turns of the homework opening that differ between the units.
struct HomeworkProfile {
    std::string introFirstRow;
    std::string startingPointQuestion;
    std::string graphOfferSecondRow;
    OfferBlanking offerBlanking = OfferBlanking::BeforeIntervalLine;
    // Where "1" at the interval line leads.
    HomeworkPoint changeIntervalPoint = HomeworkPoint::ShowGraphOffer;
    shell::Question overflowQuestion;
    // Where the overflow question's answer other than the space bar leads.
    HomeworkPoint overflowOtherPoint = HomeworkPoint::EnterPolynomial;
};

}  // namespace poly
