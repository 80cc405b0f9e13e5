// The frame benchmark's recorder: the work of each frame a window draws (from the start of the
// scene's synchronisation to the swap of its frame), under the name of the phase it belongs to.
//
// A phase starts before the input that causes it: on a renderer without a thread of its own, the
// frame an input changes is drawn inside the input's own event processing (QTest's clicks process
// events), before any wait after it. A frame belongs to the phase under way when its
// synchronisation starts, so one that began before the phase, with the scene as it was, is not
// counted in it.
#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

class Releve {
public:
    // The frames where views wait, hidden or barely there, for their pictures (nothing moves) are
    // counted apart, whatever the phase, under this name.
    inline static const std::string kAttente = "attente-images";

    // attente: whether views wait for their pictures (read while the scene is synchronised).
    Releve(QQuickWindow* fenetre, std::function<bool()> attente = {})
        : attente_(std::move(attente)) {
        horloge_.start();
        // Both signals come from the render thread when there is one.
        QObject::connect(
            fenetre, &QQuickWindow::beforeSynchronizing, fenetre,
            [this] {
                const qint64 debut = horloge_.nsecsElapsed();
                // The scene is blocked while it is synchronised: its state is this frame's.
                const bool enAttente = attente_ && attente_();
                QMutexLocker verrou(&mutex_);
                debut_ = debut;
                image_ = phase_.empty() ? std::string() : enAttente ? kAttente : phase_;
            },
            Qt::DirectConnection);
        QObject::connect(
            fenetre, &QQuickWindow::frameSwapped, fenetre,
            [this] {
                const qint64 fin = horloge_.nsecsElapsed();
                QMutexLocker verrou(&mutex_);
                if (image_.empty()) return;
                retiens(image_);
                phases_[image_].push_back((fin - debut_) / 1000);
                image_.clear();
            },
            Qt::DirectConnection);
    }

    // Records under nom the frames drawn while cause runs (the input that starts the phase) and
    // during the ms after it.
    void phase(const std::string& nom, int ms, const std::function<void()>& cause = {}) {
        debute(nom);
        if (cause) cause();
        QTest::qWait(ms);
        termine();
    }
    void debute(const std::string& nom) {
        QMutexLocker verrou(&mutex_);
        retiens(nom);
        phase_ = nom;
    }
    void termine() {
        QMutexLocker verrou(&mutex_);
        phase_.clear();
    }

    // The work of each frame of a phase, in microseconds, in the order they were drawn.
    std::vector<qint64> travaux(const std::string& nom) {
        QMutexLocker verrou(&mutex_);
        const auto it = phases_.find(nom);
        return it == phases_.end() ? std::vector<qint64>() : it->second;
    }

    // The phases that have started or drawn a frame, in the order they first came.
    std::vector<std::string> phases() {
        QMutexLocker verrou(&mutex_);
        return ordre_;
    }

    // A line a phase, in the order they first came: its name, then the work of each frame.
    void imprime() {
        QMutexLocker verrou(&mutex_);
        for (const std::string& nom : ordre_) {
            std::printf("%s", nom.c_str());
            for (qint64 us : phases_[nom])
                std::printf(" %lld", static_cast<long long>(us));
            std::printf("\n");
        }
        std::fflush(stdout);
    }

private:
    void retiens(const std::string& nom) {
        if (std::find(ordre_.begin(), ordre_.end(), nom) == ordre_.end()) ordre_.push_back(nom);
    }

    std::function<bool()> attente_;
    QElapsedTimer horloge_;
    QMutex mutex_;
    qint64 debut_ = 0;
    std::string phase_; // the phase under way, empty between phases
    std::string image_; // the phase of the frame being drawn, empty when it is counted nowhere
    std::vector<std::string> ordre_;
    std::map<std::string, std::vector<qint64>> phases_;
};
