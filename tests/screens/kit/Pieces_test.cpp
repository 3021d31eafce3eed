/*
 * Checks how a screen's CardModel becomes the model of the StateCard that is drawn. Each test
 * fills a CardModel, has makeStateCard build the widget through cardOf, and reads the result back
 * from the card's own model, so nothing needs to be shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "main/design/cards/StateCard.h"
#include "main/screens/kit/Pieces.h"
#include "screens/ScreenWorld.h"

namespace {

std::unique_ptr<StateCard> cardOf(ManagerState& state, const CardModel& model) {
  // The caller owns the card. The cast gives null for any other kind of widget, which the first
  // test checks before reading it.
  return std::unique_ptr<StateCard>(qobject_cast<StateCard*>(makeStateCard(state, model, {}, {})));
}

}  // namespace

TEST(Pieces, AStateCardKeepsTheScreensToneWordsAndFailure) {
  statetest::StateWorld world;
  auto state = world.makeState();
  // Four tones map onto three: good has no look of its own here and shows as info.
  const struct {
    NoteTone tone;
    StateCardModel::Tone shown;
  } cases[] = {{NoteTone::bad, StateCardModel::Tone::error},
               {NoteTone::warn, StateCardModel::Tone::warn},
               {NoteTone::info, StateCardModel::Tone::info},
               {NoteTone::good, StateCardModel::Tone::info}};
  for (const auto& c : cases) {
    CardModel model;
    model.tone = c.tone;
    model.title = "Server not responding";
    model.line = "Try again in a few minutes.";
    model.primary = "Try again";
    model.details = {"first", "second"};
    model.error = screentest::error("S-12");
    auto card = cardOf(*state, model);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->model().tone, c.shown);
    EXPECT_EQ(card->model().title, model.title);
    EXPECT_EQ(card->model().line, model.line);
    EXPECT_EQ(card->model().primary, model.primary);
    EXPECT_EQ(card->model().details, model.details);
    ASSERT_TRUE(card->model().error.has_value());
    EXPECT_EQ(card->model().error->code, "S-12");
  }
}

TEST(Pieces, AStateCardWithoutAButtonSymbolKeepsTheCardsOwn) {
  statetest::StateWorld world;
  auto state = world.makeState();
  CardModel model;
  model.primary = "Try again";
  // Compared with a default model rather than a fixed name, so the card's default symbol can
  // change without breaking this.
  EXPECT_EQ(cardOf(*state, model)->model().primarySymbol, StateCardModel().primarySymbol);
  model.primarySymbol = "keyboard";
  EXPECT_EQ(cardOf(*state, model)->model().primarySymbol, "keyboard");
}
