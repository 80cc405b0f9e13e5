#pragma once
// The five unit scales, built once for the run and shared by every measure of their quantity.
#include "Conversions/TabMesure.h"

const TabMesure& tabLongueurs();
const TabMesure& tabMasses();
const TabMesure& tabSurface();
const TabMesure& tabVolume();
const TabMesure& tabCapacite();

// The scale of a category 1 (lengths) to 5 (capacities); nullptr for any other number.
const TabMesure* echelleDeCategorie(int categorie);
