#include "GameMessageSender.h"

GameMessageSender::~GameMessageSender() {}
