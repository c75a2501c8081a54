// GameNews: the news ticker. Every 13 game seconds the currency bar types a
// line of town news; once node 7104 is owned a line may instead be a purple
// special report tied to a locked news recipe (6201 + i belongs to special
// line i), and tapping that line unlocks the recipe for the shop.
#pragma once

#include <vector>

#include "minigames/ActivityGame.h"

class GameNews : public ActivityGame<RecipeListGame, FunType::GameNews, kAlwaysListed> {
public:
    GameNews(int ID, int tagetID) : ActivityGame(ID, tagetID, {{6201, 6226}}) {}

    int m_RefreahTimer = 13;   // seconds between two lines
    bool m_AddBuff = false;    // special reports enabled (node 7104 owned at a start)
    bool m_BuffsNotBuy = false;  // a news recipe was seen locked

    // At each start of the main scene: the recipe flags, the activity entry,
    // and the special-report chance NewsPro set (not raised) for this start:
    // its base, plus 2 with node 7151.
    void Start();
    // The ticker's turn: a line when 13 game seconds have passed.
    void Update();
    // The tap on the ticker's line, shown with `buffID` (0 for an ordinary line).
    void OnClickNews(int buffID);
    void CheckBuffAllBuy();
    // The news recipes still locked, in list order.
    std::vector<int> GetBuffAllBuy() const;

    static constexpr int kNewsProBase = 2;

private:
    static void ShowNews(const std::string& line, int buffID);
};
