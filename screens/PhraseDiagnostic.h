#pragma once
// The sentence a correction panel adds under its lines after a wrong answer: what went wrong,
// or nothing when the answer fits no case. No line breaks inside a measure.
#include <QString>

#include <optional>

#include "model/diagnostic/Diagnostic.h"
#include "model/lecons/Lecons.h"
#include "platform/Scene.h"

inline QString phraseDiagnostic(std::optional<diagnostic::Cas> cas) {
    return cas ? platform::qs(lecons::texteAffiche(diagnostic::fiche(*cas).phrase)) : QString();
}
