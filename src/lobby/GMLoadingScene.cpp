#include "lobby/GMLoadingScene.h"

bool GMLoadingScene::init() { return GMBaseScene::init(); }
