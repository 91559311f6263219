#include "smileys_play.h"
