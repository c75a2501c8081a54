// BaseBarView: the currency bar at the top of the main screen: the magic-book
// level (rebirths + 1), gold, magic bottles, the round's magic coins and the
// Halloween candy, and below them the news ticker. Each Change* redraws one
// amount; a signed change other than 0 pops the number as a gain or a loss.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace wf {
class Text;
}

class BaseBarView : public wf::Component {
public:
    // The panel template the bar fills itself from when it wakes ("" for none).
    std::string m_Prefab;
    static void Fields(wf::FieldList<BaseBarView>& f) { f.Add("m_Prefab", &BaseBarView::m_Prefab); }

    wf::Handle<wf::GameObject> m_View;       // "View"
    wf::Handle<wf::GameObject> m_News;       // "View/News", the ticker's button
    wf::Handle<wf::Text> m_NewsText;         // "News/Text"
    wf::Handle<wf::Text> m_MagicBook;        // "Coin/GameObject/MagicBook/Text"
    wf::Handle<wf::GameObject> m_CoinIcon1;  // the gold icon that coin effects pulse
    wf::Handle<wf::Text> m_CoinText1;        // gold
    wf::Handle<wf::Text> m_CoinText2;        // magic bottles
    wf::Handle<wf::Text> m_CoinText3;        // the round's magic coins
    wf::Handle<wf::Text> m_CoinText4;        // Halloween candy

    // Redraws the gold balance; `value` is the signed change just made.
    void ChangeCoin(double value);
    // Redraws the magic-bottle balance (the server-held account's).
    void ChangeMagicBottle(int value);
    void ChangeHalloweenCandy(double value);
    // Redraws the magic coins the next rebirth pays, plainly.
    void ChangeMagicCoinRound();
    // Types one news line into the ticker over 5 s, cutting off a line still
    // typing; the ticker is tappable again once the line is out. True.
    bool ShowNews(const std::string& str, int buffID);

    wf::GameObject* GetCoinIcon1() const { return m_CoinIcon1.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void DrawCoin(double value);
    void DrawMagicBottle(int value);
    void DrawHalloweenCandy(double value);
    void DrawMagicCoinRound();
};
