#pragma once
// What an exercise's readout shows over the pixels its chart draws for the states the exercise
// asks, read off the pictures as written: the tables that the exercises judge a reading by.
#include "fluids/scale.h"
#include "thermo/refrigerant.h"

#include <QImage>
#include <string>
#include <vector>

namespace thermogen {

// One size of an exercise chart: the picture as written, and the client extent (pixels, fractional)
// that the exercise's scale spans over it.
struct DrawnChart {
    QImage image;
    double width, height;
};

// The R410A quiz's readings (fluids::DrawnReading), and the R134a exercise's cycles
// (fluids::DrawnCycle134a): one initialiser with named fields a line, to be compiled in.
std::string quizReadings410A(const thermo::Refrigerant& r, const fluids::DiagramScale& s,
                             const std::vector<DrawnChart>& charts);
std::string cycles134a(const thermo::Refrigerant& r, const fluids::DiagramScale& s,
                       const std::vector<DrawnChart>& charts);

} // namespace thermogen
