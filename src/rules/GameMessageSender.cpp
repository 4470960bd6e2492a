/*
 * Defines the virtual destructor through which implementations are deleted by interface pointer.
 */
#include "rules/GameMessageSender.h"

GameMessageSender::~GameMessageSender() {}
