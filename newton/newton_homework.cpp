#include "newton/newton_homework.h"

namespace newton {

poly::HomeworkProfile newtonHomework() {
    return {
        "IN THIS UNIT YOU ARE GOING TO APPLY THE NEWTON'S  METHOD TO FIND  ALL THE REAL",
        "CAN YOU GIVE A VALUE OF X CLOSE ENOUGH TO A ROOT OF P(X), Y OR N ?",
        "ALL THE ZEROS.THIS WILL HELP YOU FIND A GUESS OF A ROOT OF P(X).",
        poly::OfferBlanking::BeforeIntervalLine,
        poly::HomeworkPoint::ShowGraphOffer,
        {"OVERFLOW.PRESS SPACE BAR FOR A NEW INTERVAL,OR 1 FOR ANOTHER POLYNOMIAL.", shell::SpaceOrOne},
        poly::HomeworkPoint::EnterPolynomial,
    };
}

}  // namespace newton
