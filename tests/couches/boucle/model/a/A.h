#pragma once
#include "model/b/B.h"
