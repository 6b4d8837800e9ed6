/*
 * Supplies the homework texts, turns and overflow question in which the bisection unit differs;
 * BisectionUnit's constructor passes them to its workbench.
 */
#include "bisection/bisection_homework.h"

namespace bisection {

poly::HomeworkProfile bisectionHomework() {
    // The values are matched by position, so they must keep this order.
    return {
        "IN THIS UNIT YOU ARE GOING TO APPLY THE BISECTION METHOD TO FIND  ALL THE REAL",
        "CAN YOU GIVE 2 VALUES OF X AT WHICH P(X) HAS OPPOSITE SIGNS, Y OR N ?",
        "ALL THE ZEROS.THIS WILL HELP YOU FIND THE SUBINTERVALS FOR THE BISECTION METHOD",
        poly::OfferBlanking::AfterIntervalKept,
        poly::HomeworkPoint::AskInterval,
        {"OVERFLOW. PRESS SPACE BAR FOR A NEW INTERVAL, OR E FOR ELSE.", shell::SpaceOrE},
        poly::HomeworkPoint::EndOfHomework,
    };
}

}  // namespace bisection
