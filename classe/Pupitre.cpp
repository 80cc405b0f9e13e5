/*
 * Runs the class window: photos, dropped files and camera frames go to lecteur_, and the codes it
 * finds come back by signals to prend(), which offers them to classe_. classe_ holds the results;
 * lignes_ mirrors its lines row for row, so whatever adds or removes a line must change both at
 * the same place. The summaries are recomputed from classe_ by bilans(), at once or through a
 * short timer while photos pour in. The counters aLire_ and lues_ drive the progress bar, and
 * removed lines wait in retirees_ to be put back. Export, PDF and printing read classe_ directly.
 */
#include "classe/Pupitre.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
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

// The size the view is laid out for; placeVue scales it to the window.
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

// The day a line was read, as a French reader writes it: on paper with its year; in the window,
// where the columns are narrow, the day and month, which a school year tells apart.
QString jour(const std::string& iso, bool annee) {
    // A text that is not an ISO date is shown as it stands rather than lost.
    const QDate d = QDate::fromString(qs(iso), Qt::ISODate);
    return d.isValid() ? d.toString(annee ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM"))
                       : qs(iso);
}

// The fields of a line, in the order of the columns.
QStringList champs(const LigneClasse& l, bool papier) {
    // The order is relied on elsewhere: it must follow kColonnesClasse, which gives the headings,
    // and imprime() aligns the first three fields to the left and centres the rest.
    const ResultatEleve& r = l.resultat;
    return {qs(r.nom),
            qs(r.prenom),
            qs(r.exercice),
            QString::number(r.niveau),
            QString::number(r.nbQuestions),
            pourcent(r.pourcentage),
            jour(l.date, papier),
            qs(l.heure)};
}

// The key stays empty because these rows are placed by classe_.place() and never go through
// synchronise().
ListeTextes::Rangee rangee(const LigneClasse& l) {
    const ResultatEleve& r = l.resultat;
    return {{},
            champs(l, false),
            QStringLiteral("Retirer la ligne de ") + nomComplet(r.nom, r.prenom) +
                QStringLiteral(", ") + qs(r.exercice)};
}

QString texteEchec(EchecPhoto e) {
    switch (e) {
    case EchecPhoto::Illisible:
        return QStringLiteral("Le fichier ne peut pas être ouvert\u00A0: il n'est pas permis de le "
                              "lire.");
    case EchecPhoto::PasImage:
        return QStringLiteral("Ce n'est pas une photo PNG, JPEG ou BMP, ou le fichier est "
                              "abîmé.");
    case EchecPhoto::TropGrande:
        return QStringLiteral(
            "La photo est trop grande\u00A0: réduisez sa taille avant de l'ouvrir.");
    // Not a failure of the file: photoLue also comes here for a photo that opened well but showed
    // no code, and gets the sentence below.
    case EchecPhoto::Aucun:
        break;
    }
    return QStringLiteral("Aucun code n'a été trouvé sur la photo.");
}

QString texteRefus(const CodeRefuse& r) {
    return QStringLiteral("Code refusé\u00A0: ") + qs(texteRefusLecture(r.raison));
}

// "Images (*.png *.jpg …)", from the kinds of photos read.
QString filtrePhotos() {
    QStringList e;
    for (std::string_view x : kExtensionsPhotos)
        e << qs(x);
    return filtre(QStringLiteral("Images"), e);
}

QString texte(const BilanEleve& b) {
    return nomComplet(b.nom, b.prenom) + QStringLiteral(" — ") + pourcent(b.moyenne) +
           QStringLiteral(" (exercices\u00A0: ") + QString::number(b.exercices) + QLatin1Char(')');
}

QString texte(const BilanExercice& b) {
    return qs(b.exercice) + QStringLiteral(" — ") + pourcent(b.moyenne) +
           QStringLiteral(" (lignes\u00A0: ") + QString::number(b.eleves) + QLatin1Char(')');
}

} // namespace

// The system's own dialogs, kept behind functions so that Pupitre depends only on their results. A
// cancelled choice comes back empty, and a cancelled print as false.
Dialogues dialoguesSysteme() {
    Dialogues d;
    d.photos = [] {
        return QFileDialog::getOpenFileNames(nullptr, QStringLiteral("Ouvrir des photos"),
                                             dossierDepart(), filtrePhotos());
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
        if (dialogue.exec() != QDialog::Accepted) return false;
        // Called while printer is still alive: the device must not be kept after this returns.
        imprime(printer);
        return true;
    };
    return d;
}

Pupitre::Pupitre(Scene& scene, Dialogues dialogues)
    : scene_(scene), dialogues_(std::move(dialogues)) {
    qRegisterMetaType<PhotoLue>();
    vue_ = scene_.creerVue(QStringLiteral("Classe"));
    // Without a view there is nothing to connect; place(), progression() and bilans() test vue_
    // for the same reason.
    if (!vue_) return;
    if (QQuickItem* entete = Scene::part(vue_, QStringLiteral("entete"))) {
        // The headings are drawn by the same component as the lines, so that their columns fall in
        // line with those below.
        QQuickItem* ligne = scene_.creerVue(QStringLiteral("LigneClasse"), entete);
        ligne->setProperty("entete", true);
        QStringList titres;
        for (std::string_view c : kColonnesClasse)
            titres << qs(c);
        ligne->setProperty("champs", titres);
    }
    const std::pair<const char*, ListeTextes*> listes[] = {{"lignes", &lignes_},
                                                           {"eleves", &eleves_},
                                                           {"exercices", &exercices_},
                                                           {"ecartes", &ecartes_}};
    // The view is given only a pointer: the models remain members of this object.
    for (auto [nom, modele] : listes)
        if (QQuickItem* liste = Scene::part(vue_, QString::fromLatin1(nom)))
            liste->setProperty("model", QVariant::fromValue<QObject*>(modele));
    arme(Scene::part(vue_, QStringLiteral("lignes")));

    const auto bouton = [this](const char* nom, platform::Rappel rappel) {
        Scene::onClick(Scene::part(vue_, QString::fromLatin1(nom)), std::move(rappel));
    };
    bouton("btPhotos", [this] { ajoute(dialogues_.photos()); });
    bouton("btDossier", [this] {
        const QString d = dialogues_.dossier();
        // The test is needed because a list holding one empty path is not an empty list: after a
        // cancelled dialog, ajoute() would announce that there is no photo to read.
        if (!d.isEmpty()) ajoute({d});
    });
    bouton("btCamera", [this] { basculeCamera(); });
    bouton("btExporter", [this] {
        const QString f =
            dialogues_.enregistre(QStringLiteral("Exporter en CSV"), QStringLiteral("classe.csv"),
                                  filtre(QStringLiteral("CSV"), {QStringLiteral("csv")}));
        if (!f.isEmpty()) exporteCsv(f);
    });
    bouton("btImprimer", [this] {
        if (!dialogues_.imprimante) return;
        etat(dialogues_.imprimante([this](QPagedPaintDevice& p) { imprime(p); })
                 ? QStringLiteral("Impression terminée\u00A0: le tableau est parti à l'imprimante.")
                 : QStringLiteral("Impression annulée."));
    });
    bouton("btPdf", [this] {
        const QString f = dialogues_.enregistre(
            QStringLiteral("Enregistrer en PDF"), QStringLiteral("classe.pdf"),
            filtre(QStringLiteral("PDF"), {QStringLiteral("pdf")}));
        if (!f.isEmpty()) enregistrePdf(f);
    });
    bouton("btArreter", [this] { arreteLecture(); });
    bouton("btAnnuler", [this] { annuleRetrait(); });

    connect(&lecteur_, &Lecteur::photoLue, this, &Pupitre::photoLue);
    connect(&lecteur_, &Lecteur::photosLues, this, [this] {
        // Every photo has come back, unless more were given since: then they are being read.
        if (lecteur_.lectureEnCours()) return;
        // Makes the two counts equal, so that the bar ends full.
        aLire_ = lues_;
        progression();
        bilans();
    });
    connect(&lecteur_, &Lecteur::codesVus, this, [this](const QList<QByteArray>& codes) {
        bool change = false;
        for (const QByteArray& c : codes)
            change = prend(c, true) == Ajout::Ajoutee || change;
        if (change) bilans();
    });
    // While photos come in one after the other, the summaries are recomputed in groups, about
    // every 150 ms, and not for each photo.
    bilans_.setSingleShot(true);
    bilans_.setInterval(150);
    connect(&bilans_, &QTimer::timeout, this, &Pupitre::bilans);

    scene_.fenetre()->installEventFilter(this);
    connect(scene_.fenetre(), &QQuickWindow::widthChanged, this, &Pupitre::place);
    connect(scene_.fenetre(), &QQuickWindow::heightChanged, this, &Pupitre::place);
    place();
    // This greeting stays because progression() leaves the status text alone as long as no photo
    // has been given.
    etat(QStringLiteral("Déposez sur cette fenêtre les photos des codes, ou un dossier."));
    progression();
    bilans();
}

// Cuts the sink and stops the camera before the members they use are destroyed.
Pupitre::~Pupitre() {
    arreteVideo();
}

// Fits the view in the window without distorting it, centred on the side where room is left. In a
// window of 1920 by 1080 the scale is the smaller of 1.5 and 1.35, so the view is 1728 wide, with
// 96 on each side and nothing above or below.
void placeVue(Scene& scene, QQuickItem* vue) {
    if (!vue) return;
    const QSizeF t = scene.tailleEcran();
    const qreal echelle =
        std::min(t.width() / kTailleVue.width(), t.height() / kTailleVue.height());
    Scene::setEchelle(vue, echelle);
    Scene::setPosition(vue, QPointF((t.width() - kTailleVue.width() * echelle) / 2,
                                    (t.height() - kTailleVue.height() * echelle) / 2));
}

void Pupitre::place() {
    placeVue(scene_, vue_);
}

// The rows of a list view come and go as it scrolls: each new one gets its button's handler,
// once it is whole, and takes out the line it shows when pressed.
void Pupitre::arme(QQuickItem* liste) {
    QQuickItem* contenu =
        liste ? qvariant_cast<QQuickItem*>(liste->property("contentItem")) : nullptr;
    if (!contenu) return;
    // A row may be announced before its own parts exist, so the search for its button is queued.
    // The content may be gone when that call runs, hence the guarded pointer.
    connect(contenu, &QQuickItem::childrenChanged, this, [this, contenu] {
        QMetaObject::invokeMethod(
            this,
            [this, contenu = QPointer<QQuickItem>(contenu)] {
                if (!contenu) return;
                for (QQuickItem* rang : contenu->childItems()) {
                    // Each change goes through all the rows again; the mark keeps a row from
                    // getting a second handler, which would remove two lines on one press.
                    if (rang->property("arme").toBool()) continue;
                    QQuickItem* bouton = Scene::part(rang, QStringLiteral("btRetirer"));
                    // Left unmarked, so that a later change looks at it again.
                    if (!bouton) continue;
                    rang->setProperty("arme", true);
                    Scene::onClick(bouton, [this, r = QPointer<QQuickItem>(rang)] {
                        // The line number is read at the press, not when the handler is set: rows
                        // added or removed above shift it in the meantime.
                        if (r) retire(static_cast<std::size_t>(r->property("ligne").toInt()));
                    });
                }
            },
            Qt::QueuedConnection);
    });
}

bool Pupitre::eventFilter(QObject* objet, QEvent* e) {
    if (objet != scene_.fenetre()) return false;
    // Both kinds of event derive from QDropEvent, so the cast holds. A drag must be accepted here
    // for the drop to be delivered at all.
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
        auto* d = static_cast<QDropEvent*>(e);
        if (d->mimeData()->hasUrls()) {
            d->acceptProposedAction();
            return true;
        }
    } else if (e->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        QStringList chemins;
        // Links to the web, as dragged from a browser, are passed over; if nothing is left,
        // ajoute() returns at once.
        for (const QUrl& u : d->mimeData()->urls())
            if (u.isLocalFile()) chemins << u.toLocalFile();
        d->acceptProposedAction();
        ajoute(chemins);
        return true;
    }
    return false;
}

void Pupitre::ajoute(const QStringList& chemins) {
    if (chemins.isEmpty()) return;
    const QStringList photos = Lecteur::photos(chemins);
    if (photos.isEmpty()) {
        // During a reading the progress text is kept rather than replaced by this.
        if (!lectureEnCours()) etat(QStringLiteral("Aucune photo à lire."));
        return;
    }
    // The counts start afresh only when nothing is being read. Photos added during a reading join
    // its totals: 5 more during a reading of 20 make it 25.
    if (!lectureEnCours()) {
        aLire_ = lues_ = 0;
        ajoutes_ = dejaLus_ = sansResultat_ = 0;
    }
    aLire_ += photos.size();
    lecteur_.lisPhotos(photos);
    progression();
}

// Only photos not yet begun are taken off the total. With 10 given, 3 back and one being read,
// arrete() returns 6 and the total falls to 4, which the last photo completes.
void Pupitre::arreteLecture() {
    aLire_ -= lecteur_.arrete();
    progression();
}

// A photo is set aside only when none of its codes was of use: one already in the table counts as
// of use, and one good code is enough to keep a photo whose other codes are refused.
void Pupitre::photoLue(const PhotoLue& photo) {
    ++lues_;
    const QString nom = QFileInfo(photo.fichier).fileName();
    if (photo.echec != EchecPhoto::Aucun || photo.codes.isEmpty()) {
        ecarte(nom, texteEchec(photo.echec));
    } else {
        bool pris = false;
        // As for the camera, prend() comes first so that no code of the photo is skipped.
        for (const QByteArray& c : photo.codes)
            pris = prend(c, false) != Ajout::Refusee || pris;
        if (!pris) {
            // Every code of this photo was refused, so the last refusal is one of its own.
            const CodeRefuse& r = classe_.dernierRefus();
            ecarte(nom + QStringLiteral("\u00A0: ") + qs(r.texte), texteRefus(r));
        }
    }
    progression();
    if (!lectureEnCours())
        bilans();
    else if (!bilans_.isActive())
        bilans_.start();
}

// Where photo and camera codes meet. classe_ decides whether the code is new, already read or
// refused; the counters and the row follow its answer. With camera set, the outcome is also shown
// at once, since nobody is looking at a list of photos.
Ajout Pupitre::prend(const QByteArray& code, bool camera) {
    const QDateTime maintenant = QDateTime::currentDateTime();
    // Counted before the code is offered, to tell a refusal added to the list from one already
    // there.
    const std::size_t refuses = classe_.refuses().size();
    const Ajout a =
        classe_.ajoute(std::string_view(code.constData(), code.size()),
                       maintenant.date().toString(Qt::ISODate).toStdString(),
                       maintenant.time().toString(QStringLiteral("HH:mm")).toStdString());
    if (a == Ajout::Ajoutee) {
        ++ajoutes_;
        // place() gives where the last line went in, so it is read before classe_ changes again;
        // the row must take the same number, as retire() uses one index for both.
        lignes_.insere(classe_.place(), rangee(classe_.lignes()[classe_.place()]));
    } else if (a == Ajout::DejaLue) {
        ++dejaLus_;
    }
    if (!camera) return a;
    if (a == Ajout::Ajoutee) {
        // A code taken: a short flash, so that the teacher can show the next one.
        QQuickItem* eclair = Scene::part(vue_, QStringLiteral("eclair"));
        Scene::setOpacite(eclair, 0.6);
        scene_.anime(eclair, {{"opacity", 0.0}}, 400);
    } else if (a == Ajout::Refusee && classe_.refuses().size() > refuses) {
        // Seen again at every frame, a refused code is told once.
        const CodeRefuse& r = classe_.dernierRefus();
        // The false keeps camera codes out of the count of photos without a result.
        ecarte(QStringLiteral("Caméra\u00A0: ") + qs(r.texte), texteRefus(r), false);
    }
    return a;
}

void Pupitre::ecarte(const QString& quoi, const QString& raison, bool photo) {
    if (photo) ++sansResultat_;
    // Rows are added in the order they happen, so no key is needed.
    ecartes_.ajoute({{}, {quoi, QStringLiteral("✕ ") + raison}, {}});
}

void Pupitre::etat(const QString& texte) {
    Scene::setTexte(Scene::part(vue_, QStringLiteral("etat")), texte);
}

void Pupitre::progression() {
    if (!vue_) return;
    QQuickItem* barre = Scene::part(vue_, QStringLiteral("progression"));
    Scene::setVisible(barre, aLire_ > 0);
    // Divided as doubles: 3 photos out of 4 give 0.75, where whole numbers would give 0.
    barre->setProperty("valeur", aLire_ > 0 ? double(lues_) / double(aLire_) : 0.0);
    Scene::setTexte(Scene::part(vue_, QStringLiteral("texteProgression")),
                    QStringLiteral("Photos lues\u00A0: %1 sur %2").arg(lues_).arg(aLire_));
    Scene::setVisible(Scene::part(vue_, QStringLiteral("btArreter")), lectureEnCours());
    // With no photo given, the status text belongs to other messages, such as those of the camera.
    if (aLire_ == 0) return;
    etat((lectureEnCours() ? QStringLiteral("Lecture des photos… ") : QString()) +
         QStringLiteral(
             "Résultats ajoutés\u00A0: %1, déjà lus\u00A0: %2, photos sans résultat\u00A0: %3.")
             .arg(ajoutes_)
             .arg(dejaLus_)
             .arg(sansResultat_));
}

void Pupitre::bilans() {
    // This call does the work a waiting timer would have done.
    bilans_.stop();
    if (!vue_) return;
    // Both lists must reach synchronise() sorted on cle; the order is taken as classe_ gives it.
    std::vector<ListeTextes::Rangee> e, x;
    for (const BilanEleve& b : classe_.parEleve())
        e.push_back({b.cle, {texte(b)}, {}});
    for (const BilanExercice& b : classe_.parExercice())
        x.push_back({b.cle, {texte(b)}, {}});
    eleves_.synchronise(std::move(e));
    exercices_.synchronise(std::move(x));
    const std::size_t n = classe_.lignes().size();
    Scene::setVisible(Scene::part(vue_, QStringLiteral("vide")), n == 0);
    Scene::setTexte(Scene::part(vue_, QStringLiteral("compte")),
                    QStringLiteral("Résultats\u00A0: %1 — élèves\u00A0: %2 — exercices\u00A0: %3")
                        .arg(n)
                        .arg(eleves_.rowCount())
                        .arg(exercices_.rowCount()));
    // The undo button is shown only while a removed line can be put back, so retire() and
    // annuleRetrait() both end by calling bilans().
    Scene::setVisible(Scene::part(vue_, QStringLiteral("btAnnuler")), !retirees_.empty());
    Q_EMIT tableChangee();
}

// classe_ goes first: if it has no such line, the list is left untouched and the two stay in step.
void Pupitre::retire(std::size_t ligne) {
    std::optional<LigneClasse> l = classe_.retire(ligne);
    if (!l) return;
    lignes_.retire(ligne);
    // The exercise's title ends the sentence with its own full stop.
    etat(QStringLiteral("Ligne retirée\u00A0: ") + nomComplet(l->resultat.nom, l->resultat.prenom) +
         QStringLiteral(", ") + qs(l->resultat.exercice));
    // The line is moved away only after the message has used its names. Putting it at the back
    // makes undoing run from the latest removal to the oldest.
    retirees_.push_back(std::move(*l));
    bilans();
}

void Pupitre::annuleRetrait() {
    if (retirees_.empty()) return;
    LigneClasse l = std::move(retirees_.back());
    retirees_.pop_back();
    // Taken before the line is moved into classe_, as the message below still needs it.
    const QString qui = nomComplet(l.resultat.nom, l.resultat.prenom);
    if (classe_.remet(std::move(l))) {
        lignes_.insere(classe_.place(), rangee(classe_.lignes()[classe_.place()]));
        etat(QStringLiteral("Ligne remise\u00A0: ") + qui + QLatin1Char('.'));
    } else {
        // The line has already left retirees_, so the next undo goes on to the one removed before
        // it.
        etat(QStringLiteral(
            "Cette ligne est déjà dans le tableau\u00A0: son code a été lu de nouveau."));
    }
    bilans();
}

QString Pupitre::nomClasse() const {
    return Scene::texte(Scene::part(vue_, QStringLiteral("ch_Classe"))).trimmed();
}

void Pupitre::suitVideo(QVideoSink* sink) {
    lecteur_.suit(sink);
}

// Can be called with no camera on, as the destructor does: the sink may come from suitVideo()
// alone.
void Pupitre::arreteVideo() {
    lecteur_.suit(nullptr);
    if (camera_) camera_->stop();
    camera_.reset();
    session_.setCamera(nullptr);
}

void Pupitre::basculeCamera() {
    QQuickItem* cadre = Scene::part(vue_, QStringLiteral("cadreCamera"));
    QQuickItem* texte = Scene::part(vue_, QStringLiteral("texte_btCamera"));
    // camera_ itself tells whether the camera is on: it is set only while one is in use.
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
    // The sink and the error handler are connected before start(), so that the first frames and an
    // early failure are not missed.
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
        // The writer lives only in this block, so that the size below is that of a finished file.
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

// Serves both the printer and the PDF: the page is built as HTML, then laid out by QTextDocument
// for the device given. Names and other texts pass through element() or enHtml(), so a < in one is
// printed as such and cannot break the table.
void Pupitre::imprime(QPagedPaintDevice& papier) const {
    const QString classe = nomClasse();
    QString html = element("h2", QStringLiteral("Résultats de la classe") +
                                     (classe.isEmpty() ? QString() : QStringLiteral(" ") + classe));
    html += element(
        "p", QStringLiteral("Le ") +
                 QLocale(QLocale::French).toString(QDate::currentDate(), QLocale::LongFormat));
    // The headings are repeated at the top of every page.
    html +=
        QStringLiteral("<table width=\"100%\" border=1 cellspacing=0 cellpadding=4><thead><tr>");
    for (std::string_view c : kColonnesClasse)
        html += element("th", qs(c));
    html += QStringLiteral("</tr></thead>");
    for (const LigneClasse& l : classe_.lignes()) {
        html += QStringLiteral("<tr>");
        const QStringList c = champs(l, true);
        for (qsizetype i = 0; i < c.size(); ++i)
            // The names and the exercise read from the left, the numbers and times centred.
            html += (i < 3 ? QStringLiteral("<td>") : QStringLiteral("<td align=center>")) +
                    enHtml(c[i]) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    const auto liste = [&html](const char* titre, const QStringList& lignes) {
        // A list with nothing in it leaves no heading on the page.
        if (lignes.isEmpty()) return;
        html += element("h3", QString::fromUtf8(titre)) + QStringLiteral("<ul>");
        for (const QString& l : lignes)
            html += element("li", l);
        html += QStringLiteral("</ul>");
    };
    QStringList eleves, exercices, refuses;
    // Taken from classe_ and not from the window's lists, which may be waiting for the timer.
    for (const BilanEleve& b : classe_.parEleve())
        eleves << texte(b);
    for (const BilanExercice& b : classe_.parExercice())
        exercices << texte(b);
    for (const CodeRefuse& r : classe_.refuses())
        refuses << qs(r.texte) + QStringLiteral(" — ") + texteRefus(r);
    liste("Par élève", eleves);
    liste("Par exercice", exercices);
    liste("Codes refusés", refuses);
    QTextDocument document;
    document.setHtml(html);
    // Splits the document into pages by the device's own page size.
    document.print(&papier);
}
