/*
 * Puts every challenge field except HL back to its default.
 */
#include "core/state/ChallengeData.h"

void ChallengeData::Reset() {
    L = 1;
    Auto = true;
    First = true;
    KN = 0;
}
