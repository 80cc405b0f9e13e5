#pragma once
#include "model/a/A.h"
#include <QString>
