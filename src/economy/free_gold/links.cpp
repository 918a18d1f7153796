// The free-gold screen's links, which pay for a visit.

#include "achievements/achievement.hpp"
#include "economy/kinds.hpp"
#include "economy/slides.hpp"
#include "platform/frame/url.hpp"
#include "shell/button.hpp"

namespace murk {
namespace {

// Settings are looked up by `open` at the moment of the tap, through the button that was tapped,
// and not when the kinds are added.
constexpr ServiceSetting facebook_page_id{"facebook_page_id", "000000000000000"};
constexpr ServiceSetting twitter_account{"twitter_account", "murkvandel_example"};
constexpr ServiceSetting instagram_account{"instagram_account", "murkvandel_example"};
constexpr ServiceSetting web_site{"web_site", "https://murkvandel.example.com/"};

struct Address {
    const char* start;
    ServiceSetting rest;
    std::string_view punctuation{}; ///< What in `rest` is not to be escaped.
};

constexpr Address facebook_page{"fb://page/", facebook_page_id};
constexpr Address facebook_page_on_ios{"fb://page?id=", facebook_page_id};

// Escapes the setting but not `start`, whose address syntax has to survive. The web site has an
// empty `start` and its whole address in the setting, so its delimiters are listed as punctuation;
// `%` is among them so that escapes already there are not escaped twice.
void open(const Object& by, const Address& address) {
    by.ports().links.open(address.start + percent_encoded(by.setting(address.rest), address.punctuation));
}

// What sets one paid link apart from another. `visited` and `hour` point at fields of the save, so
// one class can serve them all; 0 in `visited` means not yet.
struct Favour {
    Kind kind;
    Sprite sprite;
    Slide slide = from_the_left;
    Address address;
    double Saved::*visited;
    double Saved::*hour = nullptr; ///< Of the last cash-in; null if every visit pays.
    Kind first_award = Kind::obj_coin5;
    Kind later_award = Kind::obj_coin1;
    Mouse mouse = Mouse::press;
    /// Else the first visit is saved only with its award, and is not used up if the game never comes back.
    bool saves_visit_at_once = false;
};

constexpr Favour page_favour{.kind = Kind::obj_faceme,
                             .sprite = Sprite::spr_fb,
                             .address = facebook_page,
                             .visited = &Saved::getgoldface,
                             .hour = &Saved::gethourface,
                             .first_award = Kind::obj_coin10,
                             .later_award = Kind::obj_coin2,
                             .mouse = Mouse::release,
                             .saves_visit_at_once = true};

// The first two pay 5 coins at first, then 1 in a new hour. The last has no `hour`, so each visit
// pays: 5, then 1 every time.
constexpr Favour other_favours[]{
    {.kind = Kind::obj_twit,
     .sprite = Sprite::spr_twit,
     .address = {"twitter://user?screen_name=", twitter_account},
     .visited = &Saved::getgoldtwit,
     .hour = &Saved::gethourtwit},
    {.kind = Kind::obj_inst,
     .sprite = Sprite::spr_inst,
     .address = {"instagram://user?username=", instagram_account},
     .visited = &Saved::getgoldinst,
     .hour = &Saved::gethourinst},
    {.kind = Kind::obj_quob,
     .sprite = Sprite::spr_quob1,
     .slide = from_the_right,
     .address = {"", web_site, ":/?#[]@&=+%"},
     .visited = &Saved::getgoldquob,
     .saves_visit_at_once = true},
};

constexpr ButtonRule touch_only(Mouse mouse, Slide slide = {}) {
    return {.mouse = mouse, .pad = Pad::none, .lock = Lock::ignored, .slide = slide};
}

class Link : public Button {
public:
    // Keeps a reference to the table entry and no copy, so the entry must outlive the link; the
    // tables above last as long as the program.
    explicit Link(const Favour* favour)
        : Button{touch_only(favour->mouse, favour->slide)}, favour_{*favour} {}

protected:
    virtual void open_for_gold() { open(*this, favour_.address); }
    virtual void reward_first_visit() { pay(favour_.first_award); }

private:
    enum Alarm { first_reward = first_free_alarm, later_reward };

    [[nodiscard]] bool was_visited() const { return state().*favour_.visited != 0; }

    void on_step() override { show(sprite, was_visited() ? 1 : 0, 0); }

    void on_alarm(int alarm) override {
        if (alarm == first_reward) reward_first_visit();
        if (alarm == later_reward) pay(favour_.later_award);
    }

    // Compares clock hours, not elapsed time: after a cash-in at 14:05, a tap at 14:50 asks
    // whether to visit unpaid, and one at 15:01 pays again.
    void act() override {
        spawn(Kind::obj_menuspark);
        const int hour = ports().clock.hour();
        // Before the first visit, a stored hour of 0 does not mean midnight.
        if (!favour_.hour || !was_visited() || state().*favour_.hour != hour)
            cash_in(hour);
        else if (ports().dialogs.confirm("Can only cash this freebee once an hour! Visit anyway?"))
            open(*this, favour_.address);
    }

    void cash_in(int hour) {
        open_for_gold();
        if (favour_.hour) state().*favour_.hour = hour;
        // The alarm is chosen while `visited` still holds its old value; setting that field any
        // earlier would turn a first award into a later one.
        arm(was_visited() ? later_reward : first_reward, 45);
        // This save holds the new hour but the old `visited`. The award's own save, when the alarm
        // goes off, is what records the visit.
        if (!favour_.saves_visit_at_once) writevars();
        state().*favour_.visited = 1;
        if (favour_.saves_visit_at_once) writevars();
    }

    // Spawning the award is the payment: `CoinAward` adds the coins and saves as it is created, so
    // the balance is not touched here.
    void pay(Kind award) {
        spawn(award, {1175, 30});
        spawn(Kind::bigafteryellow, {1175, 0});
    }

    const Favour& favour_;
};

class PageLink final : public Link {
public:
    PageLink() : Link{&page_favour} {}

private:
    // On Windows no page opens, yet `cash_in` goes on to store the hour and pay.
    void open_for_gold() override {
        if (!on_windows()) open(*this, device() == Device::ios ? facebook_page_on_ios : facebook_page);
    }

    // Runs for the first award alone; later ones go from the alarm straight to `pay` and judge
    // nothing.
    void reward_first_visit() override {
        Link::reward_first_visit();
        judge_achievements(*this, Judge::page_link);
    }
};

} // namespace

void add_links(Kinds& kinds) {
    kinds.add<Button>(Kind::obj_forfreebee, {.sprite = Sprite::obj_forfreebee, .depth = Depth::button},
                      touch_only(Mouse::release), [](Button& door) { door.go_to(Room::earngoldroom); });
    // Opens the page without pay: a plain button has no `Favour`, so it neither reads nor marks a
    // visit.
    kinds.add<Button>(Kind::obj_facebook, {.sprite = Sprite::obj_facebook, .depth = Depth::button},
                      touch_only(Mouse::press), [](Button& link) { open(link, facebook_page); });

    kinds.add<PageLink>(page_favour.kind, {.sprite = page_favour.sprite, .depth = Depth::button});
    for (const Favour& favour : other_favours)
        kinds.add<Link>(favour.kind, {.sprite = favour.sprite, .depth = Depth::button}, &favour);
}

} // namespace murk
