// When the game asks for a rating: once, on the win card of the third level won or a later one,
// never again after the player rated or was asked, and not over the episode's end card.
#pragma once

namespace RateUsPrompt {
inline constexpr int kWinsBeforeAsking = 3;
// True (and remembered) when the question is due now.
bool askNow(bool episodeEnds);
}  // namespace RateUsPrompt
