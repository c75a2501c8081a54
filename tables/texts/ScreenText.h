// ScreenText: the keys of the start screens' own texts (the description screen,
// its user agreement and privacy policy, the login scene's update panel). They
// sit beside the TextType catalogue, whose keys are fixed, and are read through
// TextConfig in the player's language like every other text.
#pragma once

#include <cstdint>

enum class ScreenText : int32_t {
    DescTitle,
    DescBody,
    AgreementLink,
    PrivacyLink,
    Play,
    Quit,
    Reopen,
    AgreementBody,
    PrivacyBody,
    AgreementClose,
    UpdateTitle,
    UpdateDesc,
    UpdateForcedDesc,
    UpdateVersions,
    UpdateContinue,
    UpdateNow,
    End,
};
