// The party and costume-ball panels: one per party of the festival family and
// per named season that plays like one (the party shape), and one per costume
// ball (the ball shape). A panel shows the festival's recipe collection with a
// counter and the selected recipe's description, its rules with a state
// marker, and either the open button with the opening price (red while the
// gold is short) or, while the festival is current, the quit button.
//
// While shown a party panel redraws on "BuffsStateBuy" and "GoldenCoinChange";
// a costume-ball panel only on "BuffsStateBuy", so its price keeps its colour
// as the gold changes until the next redraw.
#pragma once

#include <string_view>

#include "core/loop/UserControl.h"
#include "engine/EventBus.h"
#include "minigames/HostedPanel.h"
#include "minigames/SmallGameManager.h"
#include "core/state/TextType.h"

// Set by each panel's constructor, and it has to agree with the template of the festival class: a
// Ball panel shows ten times GetOpenCoin, which is right just for a class whose Opened charges
// that much. It also decides whether a change of gold redraws the panel and which heading the
// rules get.
enum class FestivalShape { Party, Ball };

// The texts that tell the panels of one shape apart.
struct FestivalPanelTexts {
    // The panels fill this struct by position, so the order of the three fields matters: swapping
    // two of them compiles without complaint and shows the wrong texts.
    TextType collection;  // how the festival's recipes are found
    // Handed to the recipe view as a type, while the other two are looked up first and handed over
    // as finished text.
    TextType counter;     // recipes owned ({0}) of all ({1})
    TextType rules;       // the rules and the opening price
};

// Holds all the drawing and event handling of both shapes, and leaves to its subclasses just the
// access to one concrete festival. The hooks may be called at any time, also without a loaded
// player state, so each has an answer for that case: nullptr, false or doing nothing.
class FestivalPanel : public HostedPanel {
public:
    // Redraws the collection, the rules with their marker and the open or quit button.
    void Show();
    // Opens the festival at the price of the moment, then redraws.
    void CallBakcButtonOpen();
    // Ends the festival, then redraws.
    void CallBakcButtonClose();
    // Gets the name of every event on the bus while the panel is enabled, and ignores those that
    // do not concern its shape.
    void OnGameEvent(std::string_view name);

    // This part and the three below are found by path in Awake; one that is not found stays null,
    // which the layout and the switching of the buttons check for.
    wf::GameObject* Upgrade = nullptr;
    wf::GameObject* Function = nullptr;
    // Shown while the festival is closed; its tap leads to OpenFestival.
    wf::GameObject* ButtonPlay = nullptr;
    // Shown while the festival is open; its tap leads to CloseFestival.
    wf::GameObject* ButtonQuit = nullptr;

protected:
    // Shape and texts are fixed for the life of the panel. The constructor is protected because
    // the class is of use only with the hooks filled in.
    FestivalPanel(FestivalShape shape, FestivalPanelTexts texts) : m_Shape(shape), m_Texts(texts) {}

    // The festival shown, from the mini-game manager; nullptr without one.
    virtual SmallGame* Festival() = 0;
    // Points into the festival's own list, so it must not be kept past the current call; nullptr
    // makes Show leave the panel as it is.
    virtual const UpgradeList* Recipes() = 0;
    // False without a festival too, so a caller that must tell closed from missing has to ask
    // Festival first, as Show does.
    virtual bool FestivalIsOpen() = 0;
    // Charges gold through the festival's own Opened; the panel itself does not check whether the
    // player has enough.
    virtual void OpenFestival() = 0;
    virtual void CloseFestival() = 0;

    // Sets gameID before it calls the base version, so a subclass that overrides this has to keep
    // that order.
    void Awake() override;
    // Pairs with OnDisable: one takes the subscription, the other gives it up. An override has to
    // call this version, or the panel neither draws itself nor hears events.
    void OnEnable() override;
    void OnDisable() override;

private:
    FestivalShape m_Shape;
    FestivalPanelTexts m_Texts;
    // Held from OnEnable to OnDisable. The handler captures this panel, so the subscription must
    // not outlive it.
    wf::Subscription m_Listen;
};

// The panel of festival class M, which Self finds in the manager with its static Of.
template <class Self, class M>
class FestivalPanelOf : public FestivalPanel {
public:
    // The result of the latest Find, possibly null. It may point into a manager that has since
    // been replaced, so code here calls Find before using it.
    M* Model = nullptr;

    // Lists no fields, since the parts are found by path in Awake.
    static void Fields(wf::FieldList<Self>&) {}

protected:
    using FestivalPanel::FestivalPanel;

    // The conversion to the base pointer happens here, so M has to derive from SmallGame.
    SmallGame* Festival() override { return Find(); }
    // Find runs first and sets Model, so the pointer read after the question mark is fresh and not
    // null.
    const UpgradeList* Recipes() override { return Find() ? &Model->GetUpgrade() : nullptr; }
    bool FestivalIsOpen() override { return Find() && Model->IsOpen(); }
    // The call is made on M itself, so for a costume ball its own Opened runs, with the tenfold
    // price.
    void OpenFestival() override {
        if (Find()) Model->Opened();
    }
    void CloseFestival() override {
        if (Find()) Model->Closed();
    }

private:
    // Self names the manager's member in its static Of, so the compiler checks that the member is
    // of class M and no cast or lookup by id is needed.
    M* Find() {
        // Looked up each time: a loaded player state comes with a new manager.
        UserControl* control = UserControl::Instance;
        // A manager without player data counts as no festival. Model is then set to null, so no
        // pointer to an earlier manager is left behind.
        Model = control && control->m_SData && control->m_SmallGameManager ? &Self::Of(*control->m_SmallGameManager)
                                                                           : nullptr;
        return Model;
    }
};

// Registers the 27 panel components by their class names.
void RegisterFestivalPanels();

// The pattern for all panels below: the class passes itself as Self and its festival class as M,
// the constructor gives shape and texts, and Of picks the manager's member.
class GameEasterView : public FestivalPanelOf<GameEasterView, GameEaster> {
public:
    // The text ending in 2 is the collection text and the one ending in 1 the rules, so the rules
    // come last although their number is lower.
    GameEasterView() : FestivalPanelOf(FestivalShape::Party, {TextType::Easter2, TextType::UpgradeNumEaster, TextType::Easter1}) {}
    // Returns a reference into the manager, valid as long as that manager lives; a copy would open
    // and close a festival nobody else sees.
    static GameEaster& Of(SmallGameManager& m) { return m.Easter; }
};

class GameHalloweenView : public FestivalPanelOf<GameHalloweenView, GameHalloween> {
public:
    GameHalloweenView() : FestivalPanelOf(FestivalShape::Party, {TextType::Halloween2, TextType::UpgradeNumHalloween, TextType::Halloween1}) {}
    static GameHalloween& Of(SmallGameManager& m) { return m.Halloween; }
};

class GameValentinesDayView : public FestivalPanelOf<GameValentinesDayView, GameValentinesDay> {
public:
    GameValentinesDayView() : FestivalPanelOf(FestivalShape::Party, {TextType::ValentinesDay2, TextType::UpgradeNumValentinesDay, TextType::ValentinesDay1}) {}
    static GameValentinesDay& Of(SmallGameManager& m) { return m.ValentinesDay; }
};

class GameBusinessFestivalView : public FestivalPanelOf<GameBusinessFestivalView, GameBusinessFestival> {
public:
    GameBusinessFestivalView() : FestivalPanelOf(FestivalShape::Party, {TextType::BusinessFestival2, TextType::UpgradeNumBusinessFestival, TextType::BusinessFestival1}) {}
    static GameBusinessFestival& Of(SmallGameManager& m) { return m.BusinessFestival; }
};

class GameLaborDayView : public FestivalPanelOf<GameLaborDayView, GameLaborDay> {
public:
    GameLaborDayView() : FestivalPanelOf(FestivalShape::Party, {TextType::LaborDay2, TextType::UpgradeNumLaborDay, TextType::LaborDay1}) {}
    static GameLaborDay& Of(SmallGameManager& m) { return m.LaborDay; }
};

class GameChildrenDayView : public FestivalPanelOf<GameChildrenDayView, GameChildrenDay> {
public:
    GameChildrenDayView() : FestivalPanelOf(FestivalShape::Party, {TextType::ChildrenDay2, TextType::UpgradeNumChildrenDay, TextType::ChildrenDay1}) {}
    static GameChildrenDay& Of(SmallGameManager& m) { return m.ChildrenDay; }
};

class GameDuanFestivalView : public FestivalPanelOf<GameDuanFestivalView, GameDuanFestival> {
public:
    GameDuanFestivalView() : FestivalPanelOf(FestivalShape::Party, {TextType::DuanFestival2, TextType::UpgradeNumDuanFestival, TextType::DuanFestival1}) {}
    static GameDuanFestival& Of(SmallGameManager& m) { return m.DuanFestival; }
};

class GamePumpkinCakeView : public FestivalPanelOf<GamePumpkinCakeView, GamePumpkinCake> {
public:
    GamePumpkinCakeView() : FestivalPanelOf(FestivalShape::Party, {TextType::PumpkinCake2, TextType::UpgradeNumPumpkinCake, TextType::PumpkinCake1}) {}
    static GamePumpkinCake& Of(SmallGameManager& m) { return m.PumpkinCake; }
};

// From here on the panels show members of the festival family; the eight above show named seasons,
// drawn in the same party shape.
class GameFestival10012View : public FestivalPanelOf<GameFestival10012View, GameFestival10012> {
public:
    // The last digit belongs to the text and not to the festival: Festival100122 is text 2 of
    // festival 10012.
    GameFestival10012View() : FestivalPanelOf(FestivalShape::Party, {TextType::Festival100122, TextType::UpgradeNumFestival10012, TextType::Festival100121}) {}
    static GameFestival10012& Of(SmallGameManager& m) { return m.Festival10012; }
};

class GameFestival10013View : public FestivalPanelOf<GameFestival10013View, GameFestival10013> {
public:
    GameFestival10013View() : FestivalPanelOf(FestivalShape::Party, {TextType::Festival100132, TextType::UpgradeNumFestival10013, TextType::Festival100131}) {}
    static GameFestival10013& Of(SmallGameManager& m) { return m.Festival10013; }
};

// The first costume ball. Its texts are numbered in a row: rules 182, collection 183, counter 184,
// passed as 183, 184, 182. The other panels with WPText numbers keep this pattern.
class GameFestival10016View : public FestivalPanelOf<GameFestival10016View, GameFestival10016> {
public:
    GameFestival10016View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText183, TextType::WPText184, TextType::WPText182}) {}
    static GameFestival10016& Of(SmallGameManager& m) { return m.Festival10016; }
};

class GameFestival10017View : public FestivalPanelOf<GameFestival10017View, GameFestival10017> {
public:
    // Starts at 186, not 185, so the first text number cannot be worked out from the festival's
    // number alone.
    GameFestival10017View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText187, TextType::WPText188, TextType::WPText186}) {}
    static GameFestival10017& Of(SmallGameManager& m) { return m.Festival10017; }
};

class GameFestival10018View : public FestivalPanelOf<GameFestival10018View, GameFestival10018> {
public:
    GameFestival10018View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText190, TextType::WPText191, TextType::WPText189}) {}
    static GameFestival10018& Of(SmallGameManager& m) { return m.Festival10018; }
};

// A party between balls: the shape does not follow from the number and has to be taken from the
// festival's base class.
class GameFestival10019View : public FestivalPanelOf<GameFestival10019View, GameFestival10019> {
public:
    GameFestival10019View() : FestivalPanelOf(FestivalShape::Party, {TextType::Festival100192, TextType::UpgradeNumFestival10019, TextType::Festival100191}) {}
    static GameFestival10019& Of(SmallGameManager& m) { return m.Festival10019; }
};

class GameFestival10020View : public FestivalPanelOf<GameFestival10020View, GameFestival10020> {
public:
    GameFestival10020View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText193, TextType::WPText194, TextType::WPText192}) {}
    static GameFestival10020& Of(SmallGameManager& m) { return m.Festival10020; }
};

class GameFestival10021View : public FestivalPanelOf<GameFestival10021View, GameFestival10021> {
public:
    GameFestival10021View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText196, TextType::WPText197, TextType::WPText195}) {}
    static GameFestival10021& Of(SmallGameManager& m) { return m.Festival10021; }
};

class GameFestival10022View : public FestivalPanelOf<GameFestival10022View, GameFestival10022> {
public:
    // Parties use WPText numbers from here on too, so the kind of text name does not tell the
    // shape.
    GameFestival10022View() : FestivalPanelOf(FestivalShape::Party, {TextType::WPText199, TextType::WPText200, TextType::WPText198}) {}
    static GameFestival10022& Of(SmallGameManager& m) { return m.Festival10022; }
};

class GameFestival10023View : public FestivalPanelOf<GameFestival10023View, GameFestival10023> {
public:
    GameFestival10023View() : FestivalPanelOf(FestivalShape::Party, {TextType::WPText202, TextType::WPText203, TextType::WPText201}) {}
    static GameFestival10023& Of(SmallGameManager& m) { return m.Festival10023; }
};

class GameFestival10024View : public FestivalPanelOf<GameFestival10024View, GameFestival10024> {
public:
    GameFestival10024View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText205, TextType::WPText206, TextType::WPText204}) {}
    static GameFestival10024& Of(SmallGameManager& m) { return m.Festival10024; }
};

class GameFestival10025View : public FestivalPanelOf<GameFestival10025View, GameFestival10025> {
public:
    GameFestival10025View() : FestivalPanelOf(FestivalShape::Party, {TextType::WPText208, TextType::WPText209, TextType::WPText207}) {}
    static GameFestival10025& Of(SmallGameManager& m) { return m.Festival10025; }
};

class GameFestival10026View : public FestivalPanelOf<GameFestival10026View, GameFestival10026> {
public:
    GameFestival10026View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText211, TextType::WPText212, TextType::WPText210}) {}
    static GameFestival10026& Of(SmallGameManager& m) { return m.Festival10026; }
};

class GameFestival10027View : public FestivalPanelOf<GameFestival10027View, GameFestival10027> {
public:
    GameFestival10027View() : FestivalPanelOf(FestivalShape::Party, {TextType::WPText214, TextType::WPText215, TextType::WPText213}) {}
    static GameFestival10027& Of(SmallGameManager& m) { return m.Festival10027; }
};

class GameFestival10028View : public FestivalPanelOf<GameFestival10028View, GameFestival10028> {
public:
    GameFestival10028View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText217, TextType::WPText218, TextType::WPText216}) {}
    static GameFestival10028& Of(SmallGameManager& m) { return m.Festival10028; }
};

class GameFestival10029View : public FestivalPanelOf<GameFestival10029View, GameFestival10029> {
public:
    GameFestival10029View() : FestivalPanelOf(FestivalShape::Party, {TextType::WPText220, TextType::WPText221, TextType::WPText219}) {}
    static GameFestival10029& Of(SmallGameManager& m) { return m.Festival10029; }
};

class GameFestival10030View : public FestivalPanelOf<GameFestival10030View, GameFestival10030> {
public:
    GameFestival10030View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText223, TextType::WPText224, TextType::WPText222}) {}
    static GameFestival10030& Of(SmallGameManager& m) { return m.Festival10030; }
};

class GameFestival10031View : public FestivalPanelOf<GameFestival10031View, GameFestival10031> {
public:
    GameFestival10031View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText226, TextType::WPText227, TextType::WPText225}) {}
    static GameFestival10031& Of(SmallGameManager& m) { return m.Festival10031; }
};

// A further festival needs the same set: a member in the manager, a panel class like this one with
// matching shape and texts, and a line in RegisterFestivalPanels.
class GameFestival10032View : public FestivalPanelOf<GameFestival10032View, GameFestival10032> {
public:
    GameFestival10032View() : FestivalPanelOf(FestivalShape::Ball, {TextType::WPText229, TextType::WPText230, TextType::WPText228}) {}
    static GameFestival10032& Of(SmallGameManager& m) { return m.Festival10032; }
};
