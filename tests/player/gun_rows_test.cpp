// Every gun goes through what its row says, so that one that a place of the guns does not reach fails
// by name.

#include "support/field.hpp"

namespace murk {
namespace {

using testing::Message;

TEST(GunRows, EachDropAndLessonHandsOverItsGunWithItsRoundsAndEmptiesTheRest) {
    for (const GunRow& row : every_gun()) {
        const std::optional<GunDrop>& drop = row.drop;
        if (!drop) continue;
        SCOPED_TRACE(Message{} << "the gun that fires " << row.rules.projectile);
        // The drop and the lesson run through the same checks, each with its own number of rounds.
        for (const auto& [kind, rounds] :
             {std::pair{drop->kind, drop->rounds}, {drop->lesson, drop->lesson_rounds}}) {
            Field field;
            // Starting every counter at 5 tells the outcomes apart: an emptied gun reads 0, an
            // untouched one would read 5, and the gun handed over reads 5 plus its rounds.
            for (const Gun other : guns_with_ammunition())
                *ammunition_of(field.state(), other) = 5;
            field.take(kind).run();
            EXPECT_EQ(field.state().gun, row.gun) << kind;
            for (const Gun other : guns_with_ammunition())
                EXPECT_EQ(*ammunition_of(field.state(), other), other == row.gun ? 5 + rounds : 0) << kind;
        }
    }
}

TEST(GunRows, EachIsRefilledAndCappedByItsRow) {
    for (const GunRow& row : every_gun()) {
        SCOPED_TRACE(Message{} << "the gun that fires " << row.rules.projectile);
        const std::optional<Magazine>& magazine = row.magazine;
        Field field;
        // One round to begin with shows that the refill is added to the counter and does not
        // replace it.
        field.give(row.gun, 1);
        field.take(Kind::objammodrop);
        // A gun without a magazine must have no counter at all, and there is nothing further to
        // refill or cap.
        if (!magazine) {
            EXPECT_EQ(ammunition_of(field.state(), row.gun), nullptr);
            continue;
        }
        int& rounds = field.state().*magazine->rounds;
        EXPECT_EQ(rounds, 1 + row.refills.from_ammunition_drop);
        // The cap itself is allowed; only a counter above it falls back. For the rifle 176 stays
        // 176, while 177 becomes 175.
        rounds = magazine->most;
        EXPECT_EQ(field.run().state().*magazine->rounds, magazine->most);
        rounds = magazine->most + 1;
        EXPECT_EQ(field.run().state().*magazine->rounds, magazine->falls_back_to);
    }
}

TEST(GunRows, EachShowsItsIconAndFiresItsProjectileFromItsPose) {
    // A room with nothing in it but the gun display, so the icon can only come from there.
    const RoomLayout hud{arena_size, no_sprite, {{Kind::whatgunis, {500, 500}}}};
    for (const GunRow& row : every_gun()) {
        SCOPED_TRACE(Message{} << "the gun that fires " << row.rules.projectile);
        Play play{{}, Room::PlayroomPC, {.layout = hud}};
        play.state().gun = row.gun;
        EXPECT_TRUE(play.run().shows(row.icon));

        const GunRules& rules = row.rules;
        Field field;
        field.give(row.gun, 50);
        field.run(10);
        EXPECT_EQ(field.player().sprite, rules.idle_pose);
        field.fire_toward(Heading::up);
        // Stops as soon as the first projectile exists, so that the pose is read while the gun is
        // firing.
        field.run_until([&] { return field.exists(rules.projectile); });
        EXPECT_EQ(field.player().sprite, rules.firing_pose);
    }
}

TEST(GunRows, EachSaleStandsInThePauseShopAndHandsOverWhatItsRowSays) {
    for (const GunRow& row : every_gun()) {
        const std::optional<Sale>& sale = row.sale;
        if (!sale) continue;
        SCOPED_TRACE(Message{} << "the gun that fires " << row.rules.projectile);
        // The player owns exactly the price, so a balance of 0 afterwards proves that the full
        // price was taken and no more.
        Play play{{.firstgun = 1, .firstpause = 1, .zombiebucks = 1.0 * sale->price}, Room::PlayroomPC};
        // The order matters: the pause opens the shop, the button brings up the question, and only
        // its yes completes the sale.
        play.click(Kind::pause).click(sale->button).click(sale->question.yes);
        EXPECT_EQ(play.saved("zombiebuckz"), 0);
        EXPECT_EQ(play.state().gun, row.gun);
        // A gun on sale needs both a magazine and a voice in its row: the first is dereferenced
        // here, and value() below throws if the second is missing.
        EXPECT_EQ(play.state().*row.magazine->rounds, sale->rounds);
        EXPECT_EQ(play.times_played(row.voice.value()), 1);
    }
}

} // namespace
} // namespace murk
