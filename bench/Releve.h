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
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Releve {
public:
    // The frames where views wait, hidden or barely there, for their pictures (nothing moves) are
    // counted apart, whatever the phase, under this name.
    inline static const std::string kAttente = "attente-images";

    // attente: whether views wait for their pictures (read while the scene is synchronised).
    Releve(QQuickWindow* fenetre, std::function<bool()> attente = {})
        : e_(std::make_shared<Etat>()) {
        e_->attente = std::move(attente);
        e_->horloge.start();
        // Both signals come from the render thread when there is one, and keep coming after this
        // recorder is gone, until the window is: they hold the state they write to.
        QObject::connect(
            fenetre, &QQuickWindow::beforeSynchronizing, fenetre,
            [e = e_] {
                const qint64 debut = e->horloge.nsecsElapsed();
                QMutexLocker verrou(&e->mutex);
                // The scene is blocked while it is synchronised: its state is this frame's.
                const bool enAttente = e->attente && e->attente();
                e->debut = debut;
                e->image = e->phase.empty() ? std::string() : enAttente ? kAttente : e->phase;
            },
            Qt::DirectConnection);
        QObject::connect(
            fenetre, &QQuickWindow::frameSwapped, fenetre,
            [e = e_] {
                const qint64 fin = e->horloge.nsecsElapsed();
                QMutexLocker verrou(&e->mutex);
                if (e->image.empty()) return;
                e->retiens(e->image);
                e->phases[e->image].push_back((fin - e->debut) / 1000);
                e->image.clear();
            },
            Qt::DirectConnection);
    }
    // The frames drawn from now on are counted nowhere, and what attente reads is not asked again.
    ~Releve() {
        QMutexLocker verrou(&e_->mutex);
        e_->attente = {};
        e_->phase.clear();
        e_->image.clear();
    }
    Releve(const Releve&) = delete;
    Releve& operator=(const Releve&) = delete;

    // Records under nom the frames drawn while cause runs (the input that starts the phase) and
    // during the ms after it.
    void phase(const std::string& nom, int ms, const std::function<void()>& cause = {}) {
        debute(nom);
        if (cause) cause();
        QTest::qWait(ms);
        termine();
    }
    // With RELEVE_TRACE set, each phase's start is written to stderr on the monotonic clock, to
    // line the phases up with a profiler's record (perf record -k CLOCK_MONOTONIC).
    void debute(const std::string& nom) {
        QMutexLocker verrou(&e_->mutex);
        e_->retiens(nom);
        e_->phase = nom;
        if (qEnvironmentVariableIsSet("RELEVE_TRACE")) {
            timespec t;
            clock_gettime(CLOCK_MONOTONIC, &t);
            std::fprintf(stderr, "== %s %lld.%09ld\n", nom.c_str(),
                         static_cast<long long>(t.tv_sec), t.tv_nsec);
        }
    }
    void termine() {
        QMutexLocker verrou(&e_->mutex);
        e_->phase.clear();
    }

    // The work of each frame of a phase, in microseconds, in the order they were drawn.
    std::vector<qint64> travaux(const std::string& nom) {
        QMutexLocker verrou(&e_->mutex);
        const auto it = e_->phases.find(nom);
        return it == e_->phases.end() ? std::vector<qint64>() : it->second;
    }

    // The phases that have started or drawn a frame, in the order they first came.
    std::vector<std::string> phases() {
        QMutexLocker verrou(&e_->mutex);
        return e_->ordre;
    }

    // A line a phase, in the order they first came: its name, then the work of each frame.
    void imprime() {
        QMutexLocker verrou(&e_->mutex);
        for (const std::string& nom : e_->ordre) {
            std::printf("%s", nom.c_str());
            for (qint64 us : e_->phases[nom])
                std::printf(" %lld", static_cast<long long>(us));
            std::printf("\n");
        }
        std::fflush(stdout);
    }

private:
    struct Etat {
        void retiens(const std::string& nom) {
            if (std::find(ordre.begin(), ordre.end(), nom) == ordre.end()) ordre.push_back(nom);
        }
        std::function<bool()> attente;
        QElapsedTimer horloge;
        QMutex mutex;
        qint64 debut = 0;
        std::string phase; // the phase under way, empty between phases
        std::string image; // the phase of the frame being drawn, empty when it is counted nowhere
        std::vector<std::string> ordre;
        std::map<std::string, std::vector<qint64>> phases;
    };
    std::shared_ptr<Etat> e_;
};
