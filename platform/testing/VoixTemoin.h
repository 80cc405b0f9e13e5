// A stand-in for the desktop's voice: it records what it was asked to say and at what rate, and
// speaks until told it has finished; no sound card, no speech server.
//   auto* voix = new platform::VoixTemoin;  scene.setVoix(std::unique_ptr<platform::Voix>(voix));
#pragma once

#include <QStringList>

#include "platform/Voix.h"

namespace platform {

class VoixTemoin : public Voix {
public:
    explicit VoixTemoin(bool francaise = true) : francaise_(francaise) {}
    bool francaise() const override { return francaise_; }
    void dit(const QString& texte) override {
        dits << texte;
        debits << debit_;
        change(true);
    }
    void arrete() override {
        ++arrets;
        change(false);
    }
    bool parle() const override { return parle_; }
    void setDebit(double debit) override { debit_ = debit; }
    double debit() const override { return debit_; }
    // The voice reaches the end of its text.
    void finit() { change(false); }

    QStringList dits;     // every text it was asked to say, in order
    QList<double> debits; // the rate each was said at
    int arrets = 0;       // how many times it was told to stop

private:
    void change(bool parle) {
        if (parle == parle_) return;
        parle_ = parle;
        Q_EMIT parleChange();
    }
    bool francaise_;
    bool parle_ = false;
    double debit_ = kDebitNormal;
};

} // namespace platform
