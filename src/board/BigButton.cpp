/*
 * Paints the draw button from back to front: the pile, then either the uncovered card or the
 * button face, then the display with its count. The setters only store state, which Draw reads
 * afresh each time.
 */
#include "BigButton.h"

#include "KEOFont.h"
#include "KEOGraphics.h"
#include "MenuServices.h"
#include "ResHelperFuctions.h"

#include <string>

BigButton::BigButton(unsigned id, KEOButtonListener* owner)
    : KEOWidgetButton(id, owner), padsLeft(0), uncovered(false), uncoveredPad() {}

BigButton::~BigButton() {}

void BigButton::SetUncovered(const Pad& pad) {
    uncoveredPad = pad;
    uncovered = true;
}

void BigButton::ClearUncovered(bool keepCard) {
    uncovered = false;
    // With keepCard the pad can still be read through GetUncoveredPad, although Draw shows the
    // button face again.
    if (!keepCard) uncoveredPad = Pad();
}

void BigButton::DrawSurface(KEOGraphics*) {}

void BigButton::Draw(KEOGraphics* g) {
    g->DrawImage(MenuServices::Image("big_button_back"), 0, 0);
    if (uncovered) {
        Pad pad = uncoveredPad;
        g->DrawImage(GetLargeSurface(pad), 5, 5);
    } else {
        g->DrawImage(MenuServices::Image(pressed ? "big_button_hi" : "big_button_norm"), 1, 0);
        if (GetDisabled()) g->DrawImage(MenuServices::Image("big_button_disabled"), -3, -3);
    }
    g->DrawImage(MenuServices::Image("big_button_display"), 20, -15);
    if (padsLeft < FEW_PADS_LEFT) g->DrawImage(MenuServices::Image("big_button_display_red_stone"), 24, -12);
    g->PushState();
    KEOFont* font = MenuServices::Font("default_font");
    if (font) g->SetFont(font);
    const std::string figure = std::to_string(padsLeft);
    const int textWidth = font ? font->GetStringWidth(figure) : 0;
    // Centres the figure on x 40: a text 18 pixels wide starts at 31.
    g->DrawText(figure, 40 - textWidth / 2, -14);
    g->PopState();
}
