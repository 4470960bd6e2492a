/*
 * Overrides both draw methods with empty bodies, so the button takes presses but paints nothing.
 */
#include "PlayerCard.h"

PlayerCard::PlayerCard(unsigned id, KEOButtonListener* owner) : KEOWidgetButton(id, owner) {}

PlayerCard::~PlayerCard() {}

void PlayerCard::DrawSurface(KEOGraphics*) {}

void PlayerCard::Draw(KEOGraphics*) {}
