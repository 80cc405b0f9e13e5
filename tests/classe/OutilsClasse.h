#pragma once
// What the teacher's program's tests share: the window at a size, running a tool, the rows the
// window's list views draw, the columns' headings, a pupil's code, the main.
#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQuickItem>
#include <QStringList>
#include <QtDebug>

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string_view>

#include "classe/Pupitre.h"
#include "model/classe/Classe.h"
#include "model/qr/ContenuQR.h"
#include "platform/testing/Harness.h"

namespace outils {

// The teacher's window on the test's screen, with the dialogs the test gives.
struct Fenetre {
    platform::Scene scene;
    std::unique_ptr<platform::Harness> h;
    std::unique_ptr<Pupitre> pupitre;
    Fenetre(QSize taille, const Dialogues& dialogues) {
        scene.setViewsBase(QStringLiteral("qrc:/Convertis/Classe/vues/"));
        scene.setTailleFenetre(taille);
        h = std::make_unique<platform::Harness>(scene);
        pupitre = std::make_unique<Pupitre>(scene, dialogues);
        platform::Harness::advance(100);
    }
    ~Fenetre() {
        pupitre.reset();
        h.reset();
    }
};

// A pupil's result as the trainer hands it over, and the text of its code.
struct CodeEleve {
    const char *nom, *prenom, *exercice;
    int niveau, questions, pourcentage;
    QString contenu() const {
        return platform::qs(contenuQR(nom, prenom, exercice, niveau, questions, pourcentage));
    }
};

// The teacher's program is a widgets application (its print dialog), and so are its tests, as
// QtTest's key events expect when widgets are linked.
template <class Test> int lanceTests(int argc, char* argv[]) {
    platform::Harness::prepareEnvironment();
    QApplication app(argc, argv);
    platform::Harness::installClock();
    Test test;
    return QTest::qExec(&test, argc, argv);
}

inline bool lance(const QString& programme, const QStringList& arguments,
                  QByteArray* sortie = nullptr) {
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << programme << p.readAllStandardError();
        return false;
    }
    if (sortie) *sortie = p.readAllStandardOutput();
    return true;
}

// The text of a PDF's page (0: all of it), as pdftotext reads it.
inline QString textePdf(const QString& pdf, int page = 0) {
    QByteArray sortie;
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    if (!lance(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"), &sortie))
        return {};
    return QString::fromUtf8(sortie);
}

// The rows a list view of the window draws, top to bottom.
inline QList<QQuickItem*> rangs(QQuickItem* liste) {
    liste->ensurePolished(); // laid out as the model now is
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the rows let go
    QQuickItem* contenu = qvariant_cast<QQuickItem*>(liste->property("contentItem"));
    QList<QQuickItem*> r;
    for (QQuickItem* i : contenu->childItems())
        if (i->isVisible()) r << i;
    std::sort(r.begin(), r.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    return r;
}

// The texts of a list's rows as the window shows them (a part's name, or "" for the row itself),
// each marked when it is not drawn as plain text.
inline QList<QStringList> textesDes(QQuickItem* liste, const QStringList& parties) {
    QList<QStringList> r;
    for (QQuickItem* rang : rangs(liste)) {
        QStringList t;
        for (const QString& p : parties) {
            QQuickItem* texte = p.isEmpty() ? rang : platform::Scene::part(rang, p);
            t << platform::Harness::text(texte);
            if (texte->property("textFormat").toInt() != Qt::PlainText)
                t << QStringLiteral("(not plain text)");
        }
        r << t;
    }
    return r;
}

// A CSV the program wrote, read back by Python's csv module as a French spreadsheet's: UTF-8
// with its byte-order mark, ";" between fields. Empty when Python could not read it so.
inline QList<QStringList> csvRelu(const QString& fichier) {
    QByteArray lu;
    if (!lance(QStringLiteral("python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import csv, json, sys\n"
                               "raw = open(sys.argv[1], 'rb').read()\n"
                               "assert raw.startswith(b'\\xef\\xbb\\xbf')\n"
                               "rows = list(csv.reader(open(sys.argv[1], "
                               "encoding='utf-8-sig', newline=''), delimiter=';'))\n"
                               "print(json.dumps(rows))"),
                fichier},
               &lu))
        return {};
    QList<QStringList> r;
    for (const QJsonValue& v : QJsonDocument::fromJson(lu).array())
        r << v.toVariant().toStringList();
    return r;
}

inline QStringList colonnes() {
    QStringList r;
    for (std::string_view c : kColonnesClasse)
        r << platform::qs(c);
    return r;
}

} // namespace outils
