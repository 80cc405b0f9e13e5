#pragma once
// Qt's own texts (the file and print dialogs, a text field's menu) in French, from the
// translations the system ships (Debian's qt6-translations-l10n); they stay in English when those
// are not installed.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

inline bool traduitQtEnFrancais(QCoreApplication& app) {
    auto* traduction = new QTranslator(&app);
    if (!traduction->load(QLocale(QLocale::French), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return false;
    }
    return QCoreApplication::installTranslator(traduction);
}

} // namespace platform
