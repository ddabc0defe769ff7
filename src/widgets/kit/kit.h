/// The interface kit: everything that a screen's builder needs.
///
/// Each piece is one call, `ui::Piece(parent, {options})`, that adds a child and answers its main component. Sizes are
/// units of the 1080 by 1920 reference, with y up. Options go in the order declared; `.size` and `.at` come last.
///
///     auto& card = ui::PopupCard(screen, {.title = "So close!", .tone = Tone::Red, .close = "Close"});
///     ui::Showcase(card, "Icons/broken_heart");
///     screen.message = ui::Label(card, "You ran out of time.", ui::TextStyle::Body);
///     ui::Button(card, {.name = "Retry", .label = "Try again"}, screen, &ResultLoseController::Retry);
///
///     auto& canvas = ui::ScreenCanvas(screen);
///     ui::Backdrop(canvas, top, bottom);
///     auto& safe = ui::SafeArea(canvas);
///     ui::Button(safe, {.name = "Pause", .icon = "Icons/pause", .tone = Tone::Blue, .at = {ui::kTopRight, {-36,
///     -36}}});
#pragma once

#include "widgets/kit/buttons.h"
#include "widgets/kit/indicators.h"
#include "widgets/kit/inputs.h"
#include "widgets/kit/labels.h"
#include "widgets/kit/palette.h"
#include "widgets/kit/pictures.h"
#include "widgets/kit/placement.h"
#include "widgets/kit/popup_card.h"
