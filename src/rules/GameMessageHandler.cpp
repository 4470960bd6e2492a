/*
 * Defines the virtual destructor, so handlers can be deleted through this base.
 */
#include "rules/GameMessageHandler.h"

GameMessageHandler::~GameMessageHandler() {}
