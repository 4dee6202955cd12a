/*
 * Turns clicks on the house ad's buttons into calls on HouseAdScreen, through operations that cast
 * the bound component back to HouseAdControls.
 */
#include "app/HouseAdControls.h"

#include "app/HouseAdScreen.h"

namespace furrow {

// The cast holds because close() binds this to a HouseAdControls.
const Operation HouseAdControls::kClose{
    "CloseAd", Operation::Takes::Nothing,
    [](Component& c, const OperationArgument&) { static_cast<HouseAdControls&>(c).CloseAd(); }};
const Operation HouseAdControls::kSkip{"SkipAd", Operation::Takes::Nothing, [](Component& c, const OperationArgument&) {
                                           static_cast<HouseAdControls&>(c).SkipAd();
                                       }};

void HouseAdControls::CloseAd() { screen_.close(); }

void HouseAdControls::SkipAd() { screen_.skip(); }

}  // namespace furrow
