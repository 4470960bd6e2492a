#include "GameMessageHandler.h"

GameMessageHandler::~GameMessageHandler() {}
