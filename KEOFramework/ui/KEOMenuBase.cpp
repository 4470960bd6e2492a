/*
 * Opening puts the menu into the widget tree and sets its state; Close clears only the open flag,
 * so the menu keeps its place in the tree and its menuState.
 */
#include "ui/KEOMenuBase.h"

#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetManager.h"

KEOMenuBase::KEOMenuBase() : KEOWidget(0), isOpen(false), menuState(KEO_MENU_CLOSED), closeStartTime(0) {}

KEOMenuBase::~KEOMenuBase() {
    if (keoMenuManager) keoMenuManager->ForgetMenu(this);
}

int KEOMenuBase::GetType() const { return KEO_WIDGET_TYPE_MENU; }

void KEOMenuBase::Open(unsigned mode) {
    (void)mode;
    // A removal still pending would take the reopened menu out again.
    removeRequest = false;
    if (keoWidgetManager) keoWidgetManager->AddWidget(this);
    isOpen = true;
    menuState = KEO_MENU_OPENING;
}

void KEOMenuBase::StartClose() {}

void KEOMenuBase::Close() { isOpen = false; }

bool KEOMenuBase::IsOpen() { return isOpen; }

void KEOMenuBase::DrawAfter(KEOGraphics* g) { (void)g; }
