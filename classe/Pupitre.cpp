#include "classe/Pupitre.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTime>
#include <QVideoSink>

#include <algorithm>
#include <array>

using platform::qs;
using platform::Scene;

namespace {

constexpr QSizeF kTailleVue(1280, 800);
constexpr int kHauteurLigne = 44;

QString dossierDepart() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

// A whole percentage as it is shown: the number and its sign joined by a no-break space.
QString pourcent(int p) {
    return QString::number(p) + QChar(0x00A0) + QLatin1Char('%');
}

QString nomComplet(const std::string& nom, const std::string& prenom) {
    return qs(nom) + QLatin1Char(' ') + qs(prenom);
}

QString enHtml(const QString& s) {
    return s.toHtmlEscaped();
}

// <nom>texte</nom>, the text escaped.
QString element(const char* nom, const QString& texte) {
    const QString n = QString::fromLatin1(nom);
    return QLatin1Char('<') + n + QLatin1Char('>') + enHtml(texte) + QStringLiteral("</") + n +
           QLatin1Char('>');
}

// A file dialog's filter: "Name (*.a *.b)".
QString filtre(const QString& nom, const QStringList& extensions) {
    return nom + QStringLiteral(" (*.") + extensions.join(QStringLiteral(" *.")) + QLatin1Char(')');
}

// The fields of a line, in the order of the columns.
std::array<QString, 7> champs(const LigneClasse& l) {
    const ResultatEleve& r = l.resultat;
    return {qs(r.nom),
            qs(r.prenom),
            qs(r.exercice),
            QString::number(r.niveau),
            QString::number(r.nbQuestions),
            pourcent(r.pourcentage),
            qs(l.heure)};
}
static_assert(std::size(kColonnesClasse) == 7);

QString texte(const BilanEleve& b) {
    return nomComplet(b.nom, b.prenom) + QStringLiteral(" — ") + pourcent(b.moyenne) +
           QStringLiteral(" (exercices\u00A0: ") + QString::number(b.exercices) + QLatin1Char(')');
}

QString texte(const BilanExercice& b) {
    return qs(b.exercice) + QStringLiteral(" — ") + pourcent(b.moyenne) +
           QStringLiteral(" (lignes\u00A0: ") + QString::number(b.eleves) + QLatin1Char(')');
}

} // namespace

Dialogues dialoguesSysteme() {
    Dialogues d;
    d.photos = [] {
        return QFileDialog::getOpenFileNames(
            nullptr, QStringLiteral("Ouvrir des photos"), dossierDepart(),
            filtre(QStringLiteral("Images"), {QStringLiteral("png"), QStringLiteral("jpg"),
                                              QStringLiteral("jpeg"), QStringLiteral("bmp")}));
    };
    d.dossier = [] {
        return QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Ouvrir un dossier"),
                                                 dossierDepart());
    };
    d.enregistre = [](const QString& titre, const QString& nom, const QString& filtre) {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(nullptr, titre, QDir(docs).filePath(nom), filtre);
    };
    d.imprimante = [](const std::function<void(QPagedPaintDevice&)>& imprime) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialogue(&printer);
        if (dialogue.exec() == QDialog::Accepted) imprime(printer);
    };
    return d;
}

Pupitre::Pupitre(Scene& scene, Dialogues dialogues)
    : scene_(scene), dialogues_(std::move(dialogues)) {
    vue_ = scene_.creerVue(QStringLiteral("Classe"));
    if (!vue_) return;
    if (QQuickItem* entete = Scene::part(vue_, QStringLiteral("entete"))) {
        QQuickItem* ligne = scene_.creerVue(QStringLiteral("LigneClasse"), entete);
        ligne->setProperty("entete", true);
        for (std::size_t i = 0; i < std::size(kColonnesClasse); ++i)
            Scene::setTexte(Scene::part(ligne, QStringLiteral("c%1").arg(i)),
                            qs(kColonnesClasse[i]));
    }
    const auto bouton = [this](const char* nom, platform::Rappel rappel) {
        Scene::onClick(Scene::part(vue_, QString::fromLatin1(nom)), std::move(rappel));
    };
    bouton("btPhotos", [this] { ajoute(dialogues_.photos()); });
    bouton("btDossier", [this] {
        const QString d = dialogues_.dossier();
        if (!d.isEmpty()) ajoute({d});
    });
    bouton("btCamera", [this] { basculeCamera(); });
    bouton("btExporter", [this] {
        const QString f =
            dialogues_.enregistre(QStringLiteral("Exporter en CSV"), QStringLiteral("classe.csv"),
                                  filtre(QStringLiteral("CSV"), {QStringLiteral("csv")}));
        if (!f.isEmpty()) exporteCsv(f);
    });
    bouton("btImprimer",
           [this] { dialogues_.imprimante([this](QPagedPaintDevice& p) { imprime(p); }); });
    bouton("btPdf", [this] {
        const QString f = dialogues_.enregistre(
            QStringLiteral("Enregistrer en PDF"), QStringLiteral("classe.pdf"),
            filtre(QStringLiteral("PDF"), {QStringLiteral("pdf")}));
        if (!f.isEmpty()) enregistrePdf(f);
    });

    connect(&lecteur_, &Lecteur::photoLue, this,
            [this](const QString& fichier, const QList<QByteArray>& codes) {
                --enAttente_;
                ++compte_.photos;
                if (codes.isEmpty()) compte_.sansCode << QFileInfo(fichier).fileName();
                for (const QByteArray& c : codes)
                    prend(c, false);
                afficheTable();
            });
    connect(&lecteur_, &Lecteur::codesVus, this, [this](const QList<QByteArray>& codes) {
        for (const QByteArray& c : codes)
            prend(c, true);
    });

    scene_.fenetre()->installEventFilter(this);
    connect(scene_.fenetre(), &QQuickWindow::widthChanged, this, &Pupitre::place);
    connect(scene_.fenetre(), &QQuickWindow::heightChanged, this, &Pupitre::place);
    place();
    etat(QStringLiteral("Déposez sur cette fenêtre les photos des codes, ou un dossier."));
    afficheTable();
}

Pupitre::~Pupitre() {
    arreteVideo();
}

void Pupitre::place() {
    if (!vue_) return;
    const QSizeF t = scene_.tailleEcran();
    const qreal echelle =
        std::min(t.width() / kTailleVue.width(), t.height() / kTailleVue.height());
    Scene::setEchelle(vue_, echelle);
    Scene::setPosition(vue_, QPointF((t.width() - kTailleVue.width() * echelle) / 2,
                                     (t.height() - kTailleVue.height() * echelle) / 2));
}

bool Pupitre::eventFilter(QObject* objet, QEvent* e) {
    if (objet != scene_.fenetre()) return false;
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
        auto* d = static_cast<QDropEvent*>(e);
        if (d->mimeData()->hasUrls()) {
            d->acceptProposedAction();
            return true;
        }
    } else if (e->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        QStringList chemins;
        for (const QUrl& u : d->mimeData()->urls())
            if (u.isLocalFile()) chemins << u.toLocalFile();
        d->acceptProposedAction();
        ajoute(chemins);
        return true;
    }
    return false;
}

void Pupitre::ajoute(const QStringList& chemins) {
    const QStringList photos = Lecteur::photos(chemins);
    if (chemins.isEmpty()) return;
    if (photos.isEmpty()) {
        etat(QStringLiteral("Aucune image à lire."));
        return;
    }
    if (enAttente_ == 0) compte_ = {};
    enAttente_ += static_cast<int>(photos.size());
    etat(QStringLiteral("Lecture des photos…"));
    lecteur_.lisPhotos(photos);
}

void Pupitre::prend(const QByteArray& code, bool camera) {
    const QString heure = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    const Ajout a =
        classe_.ajoute(std::string_view(code.constData(), code.size()), heure.toStdString());
    (a == Ajout::Ajoutee   ? compte_.ajoutes
     : a == Ajout::DejaLue ? compte_.dejaLus
                           : compte_.refuses)++;
    if (camera) {
        if (a == Ajout::DejaLue) return;
        if (a == Ajout::Ajoutee) {
            // A code taken: a short flash, so that the teacher can show the next one.
            QQuickItem* eclair = Scene::part(vue_, QStringLiteral("eclair"));
            Scene::setOpacite(eclair, 0.6);
            scene_.anime(eclair, {{"opacity", 0.0}}, 400);
        }
        afficheTable();
    }
}

void Pupitre::etat(const QString& texte) {
    Scene::setTexte(Scene::part(vue_, QStringLiteral("etat")), texte);
}

void Pupitre::afficheTable() {
    if (!vue_) return;
    const auto vide = [](QQuickItem* liste) {
        for (QQuickItem* enfant : liste->childItems()) {
            enfant->setParentItem(nullptr);
            Scene::detacheTout(enfant);
            Scene::detruit(enfant);
        }
    };
    QQuickItem* lignes = Scene::part(vue_, QStringLiteral("lignes"));
    vide(lignes);
    const std::vector<LigneClasse>& l = classe_.lignes();
    for (std::size_t i = 0; i < l.size(); ++i) {
        const ResultatEleve& r = l[i].resultat;
        QQuickItem* ligne = scene_.creerVue(QStringLiteral("LigneClasse"), lignes);
        ligne->setProperty("impaire", i % 2 == 1);
        const std::array<QString, 7> c = champs(l[i]);
        for (std::size_t k = 0; k < c.size(); ++k)
            Scene::setTexte(Scene::part(ligne, QStringLiteral("c%1").arg(k)), c[k]);
        ligne->setProperty("nomRetirer", QStringLiteral("Retirer la ligne de ") +
                                             nomComplet(r.nom, r.prenom) + QStringLiteral(", ") +
                                             qs(r.exercice));
        Scene::onClick(Scene::part(ligne, QStringLiteral("btRetirer")), [this, i] { retire(i); });
    }
    Scene::setVisible(Scene::part(vue_, QStringLiteral("vide")), l.empty());

    QQuickItem* eleves = Scene::part(vue_, QStringLiteral("eleves"));
    vide(eleves);
    for (const BilanEleve& b : classe_.parEleve())
        Scene::setTexte(scene_.creerVue(QStringLiteral("LigneTexte"), eleves), texte(b));
    QQuickItem* exercices = Scene::part(vue_, QStringLiteral("exercices"));
    vide(exercices);
    for (const BilanExercice& b : classe_.parExercice())
        Scene::setTexte(scene_.creerVue(QStringLiteral("LigneTexte"), exercices), texte(b));
    QQuickItem* refuses = Scene::part(vue_, QStringLiteral("refuses"));
    vide(refuses);
    for (const CodeRefuse& r : classe_.refuses()) {
        QQuickItem* ligne = scene_.creerVue(QStringLiteral("LigneRefus"), refuses);
        Scene::setTexte(Scene::part(ligne, QStringLiteral("code")), qs(r.texte));
        Scene::setTexte(Scene::part(ligne, QStringLiteral("raison")),
                        QStringLiteral("✕ ") + qs(texteRefusLecture(r.raison)));
    }

    if (enAttente_ == 0 && compte_.photos > 0) {
        QString t = QStringLiteral("Photos lues\u00A0: ") + QString::number(compte_.photos) +
                    QStringLiteral(". Résultats ajoutés\u00A0: ") +
                    QString::number(compte_.ajoutes) + QStringLiteral(", déjà lus\u00A0: ") +
                    QString::number(compte_.dejaLus) + QStringLiteral(", refusés\u00A0: ") +
                    QString::number(compte_.refuses) + QLatin1Char('.');
        if (!compte_.sansCode.isEmpty())
            t += QStringLiteral(" Sans code lisible\u00A0: ") +
                 compte_.sansCode.join(QStringLiteral(", ")) + QLatin1Char('.');
        etat(t);
    }
    Q_EMIT tableChangee();
}

void Pupitre::retire(std::size_t ligne) {
    classe_.retire(ligne);
    afficheTable();
}

void Pupitre::suitVideo(QVideoSink* sink) {
    lecteur_.suit(sink);
}

void Pupitre::arreteVideo() {
    lecteur_.suit(nullptr);
    if (camera_) camera_->stop();
    camera_.reset();
    session_.setCamera(nullptr);
}

void Pupitre::basculeCamera() {
    QQuickItem* cadre = Scene::part(vue_, QStringLiteral("cadreCamera"));
    QQuickItem* texte = Scene::part(vue_, QStringLiteral("texte_btCamera"));
    if (camera_) {
        arreteVideo();
        Scene::setVisible(cadre, false);
        Scene::setTexte(texte, QStringLiteral("Lire avec la caméra"));
        etat(QStringLiteral("Caméra arrêtée."));
        return;
    }
    if (QMediaDevices::videoInputs().isEmpty()) {
        etat(QStringLiteral("Aucune caméra n'est branchée."));
        return;
    }
    camera_ = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
    session_.setCamera(camera_.get());
    QQuickItem* sortie = Scene::part(vue_, QStringLiteral("camera"));
    session_.setVideoOutput(sortie);
    suitVideo(qvariant_cast<QVideoSink*>(sortie->property("videoSink")));
    connect(camera_.get(), &QCamera::errorOccurred, this,
            [this] { etat(QStringLiteral("La caméra ne répond pas.")); });
    camera_->start();
    Scene::setVisible(cadre, true);
    Scene::setTexte(texte, QStringLiteral("Arrêter la caméra"));
    etat(QStringLiteral("Montrez un code à la caméra."));
}

bool Pupitre::exporteCsv(const QString& fichier) {
    QSaveFile f(fichier);
    const std::string csv = classe_.csv();
    const bool ok =
        f.open(QIODevice::WriteOnly) &&
        f.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
        f.commit();
    etat(ok ? QStringLiteral("Tableau exporté\u00A0: ") + QFileInfo(fichier).fileName() +
                  QLatin1Char('.')
            : QStringLiteral("Le fichier n'a pas pu être écrit."));
    return ok;
}

bool Pupitre::enregistrePdf(const QString& fichier) {
    bool ok;
    {
        QPdfWriter pdf(fichier);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(QStringLiteral("Résultats de la classe"));
        imprime(pdf);
        ok = QFileInfo(fichier).exists();
    }
    ok = ok && QFileInfo(fichier).size() > 0;
    etat(ok ? QStringLiteral("Tableau enregistré\u00A0: ") + QFileInfo(fichier).fileName() +
                  QLatin1Char('.')
            : QStringLiteral("Le fichier n'a pas pu être écrit."));
    return ok;
}

void Pupitre::imprime(QPagedPaintDevice& papier) const {
    QString html = element("h2", QStringLiteral("Résultats de la classe"));
    html += QStringLiteral("<table border=1 cellspacing=0 cellpadding=4><tr>");
    for (std::string_view c : kColonnesClasse)
        html += element("th", qs(c));
    html += QStringLiteral("</tr>");
    for (const LigneClasse& l : classe_.lignes()) {
        html += QStringLiteral("<tr>");
        for (const QString& c : champs(l))
            html += element("td", c);
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>") + element("h3", QStringLiteral("Par élève")) +
            QStringLiteral("<ul>");
    for (const BilanEleve& b : classe_.parEleve())
        html += element("li", texte(b));
    html += QStringLiteral("</ul>") + element("h3", QStringLiteral("Par exercice")) +
            QStringLiteral("<ul>");
    for (const BilanExercice& b : classe_.parExercice())
        html += element("li", texte(b));
    html += QStringLiteral("</ul>");
    QTextDocument document;
    document.setHtml(html);
    document.print(&papier);
}
