// SavedData: the player's whole saved state, one record in memory and one
// text on the server.
#pragma once

class SavedData {
public:
    int SettingsLanguage = 0;
    int SettingsNumericalUnits = 0;
};
