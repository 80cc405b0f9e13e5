// The registry of views: the classes that only set properties of one drawing of the kit, each
// made from that drawing with properties taken from the program's tables (a top bar's title and
// category, a configuration's level count, an exercise's unit buttons ...).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "platform/Scene.h"

namespace vues {

// The gabarit of a class, or nothing for a class drawn by its own file.
std::optional<platform::Gabarit> gabarit(const QString& classe);

// Every class of the registry, sorted.
QStringList classesDuRegistre();

} // namespace vues
