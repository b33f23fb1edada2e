#pragma once
// Quipsnap's content: ten advertising slogans and the companies they belong
// to, and which of them the current deal has already given to a card.

namespace quipsnap {
constexpr int kPairCount = 10;
constexpr int kSideCount = 2;
constexpr int kSloganSide = 0;
constexpr int kCompanySide = 1;
constexpr int kDeckTextSize = 100;  // characters, the closing NUL included

// deck[pair][side]: side 0 the slogan, side 1 its company.
extern char deck[kPairCount][kSideCount][kDeckTextSize];
// 1 where that side of that pair lies on a card of the current deal.
extern int dealt[kPairCount][kSideCount];

// Writes the twenty texts into deck and clears dealt for a new deal.
void fillDeck();

}  // namespace quipsnap
