// The states that the R410A quiz asks a trainee to read off its chart, question by question: the
// quiz writes them into its questions and panels, and the generator reads, on the chart it draws,
// what the readout shows over the pixels drawn for each (DrawnReading).
#pragma once

#include "fluids/melanges410a.h"

#include <array>
#include <span>

namespace fluids {

// Questions 1 and 2: the liquid's and the saturated vapour's enthalpy at these temperatures, degC.
inline constexpr double saturationsQuiz410A[] = {-20, -10, 0, 10, 20, 30};

// Question 3: the superheated vapour's enthalpy.
struct SuperheatedState {
    double temperatureC;
    double pressure; // bar absolute
};
inline constexpr SuperheatedState vapeursQuiz410A[] = {
    {.temperatureC = -20, .pressure = 3}, {.temperatureC = -10, .pressure = 3},
    {.temperatureC = 0, .pressure = 4},   {.temperatureC = 10, .pressure = 4},
    {.temperatureC = 20, .pressure = 5},  {.temperatureC = 30, .pressure = 5},
    {.temperatureC = 40, .pressure = 6},  {.temperatureC = 50, .pressure = 6}};

// Question 4: the two-phase states of melanges410A. Question 5: the latent heat at these
// temperatures, degC (the dew line's enthalpy less the liquid's).
inline constexpr double latentesQuiz410A[] = {-30, -20, -10, 0, 10, 20, 30, 40};

// Questions 7 to 10: the panel's two states, as its gauges and thermometers show them (bar gauge,
// degC; question 10's panel shows no second temperature, and its rows give none). The chart draws
// a gauge reading at one bar more (panelAbsolute). Questions 7 and 9 ask the first state's enthalpy
// less the second's, question 8 the second's less the first's.
struct PanelStates {
    double p1, t1, p2;
    double t2 = 0; // none on question 10's panel
};
inline constexpr double panelAbsolute410A = 1;
inline constexpr PanelStates panneauxQ7_410A[] = {{.p1 = 9, .t1 = 11, .p2 = 24.1, .t2 = 30},
                                                  {.p1 = 8, .t1 = 10, .p2 = 30.6, .t2 = 40},
                                                  {.p1 = 3, .t1 = -10, .p2 = 25.1, .t2 = 32},
                                                  {.p1 = 10.2, .t1 = 20, .p2 = 16.1, .t2 = 20}};
inline constexpr PanelStates panneauxQ8_410A[] = {{.p1 = 8.9, .t1 = 15, .p2 = 24.2, .t2 = 65},
                                                  {.p1 = 8, .t1 = 15, .p2 = 30.5, .t2 = 80},
                                                  {.p1 = 3, .t1 = -5, .p2 = 24, .t2 = 90},
                                                  {.p1 = 9.5, .t1 = 25, .p2 = 16.8, .t2 = 52}};
inline constexpr PanelStates panneauxQ9_410A[] = {{.p1 = 24, .t1 = 60, .p2 = 24, .t2 = 36},
                                                  {.p1 = 30.4, .t1 = 80, .p2 = 30.4, .t2 = 40},
                                                  {.p1 = 25.2, .t1 = 80, .p2 = 25.1, .t2 = 40},
                                                  {.p1 = 17, .t1 = 50, .p2 = 16.9, .t2 = 25}};
inline constexpr PanelStates panneauxQ10_410A[] = {{.p1 = 5.9, .t1 = 0, .p2 = 15},
                                                   {.p1 = 4.8, .t1 = 10, .p2 = 13},
                                                   {.p1 = 8.4, .t1 = 20, .p2 = 18.5},
                                                   {.p1 = 9.9, .t1 = 30, .p2 = 24},
                                                   {.p1 = 7, .t1 = 40, .p2 = 29}};
// By question, 7 to 10.
inline constexpr std::array<std::span<const PanelStates>, 4> panneauxQuiz410A = {
    panneauxQ7_410A, panneauxQ8_410A, panneauxQ9_410A, panneauxQ10_410A};

// What the quiz's readout shows over the pixels that the chart draws for a question's state (the
// line through it on the rows it is drawn on, or the pixel that holds it where no line leads
// there), at 100 % and at 125 % alike, whole kJ/kg; for two states, the differences of their
// pixels' readings. Written by the generator beside the chart it reads them from.
struct DrawnReading {
    int question, item; // item: the question's case, from 1
    int lowest, highest;
};

} // namespace fluids
