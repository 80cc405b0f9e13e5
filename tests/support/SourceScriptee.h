#pragma once
// Replaces the random source for one test: a scripted sequence of numbers, or a seeded
// generator. The system source comes back when the object goes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/mesures/Hasard.h"

class SourceScriptee {
public:
    explicit SourceScriptee(std::vector<double> suite) : _suite(std::move(suite)) {
        setSourceAleatoire([this] {
            if (_pos >= _suite.size()) {
                ADD_FAILURE() << "the script ran out after " << _suite.size() << " draws";
                return 0.0;
            }
            return _suite[_pos++];
        });
    }
    ~SourceScriptee() { setSourceAleatoire({}); }
    std::size_t consommes() const { return _pos; }

private:
    std::vector<double> _suite;
    std::size_t _pos = 0;
};

class SourceGraine {
public:
    explicit SourceGraine(unsigned graine) : _engine(graine) {
        setSourceAleatoire(
            [this] { return std::uniform_real_distribution<double>(0, 1)(_engine); });
    }
    ~SourceGraine() { setSourceAleatoire({}); }

private:
    std::mt19937_64 _engine;
};
