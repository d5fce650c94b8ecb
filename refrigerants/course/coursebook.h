#pragma once
// The course book as data: its 89 pages (picture, chapter title, what a page clears), its 25
// chapters and its eight exercises. The window Cours shows what this says.
#include <QString>
#include <vector>

namespace refrigerants::course {

constexpr int kPages = 89;
constexpr int kExercises = 8;

struct Page {
    QString picture;            // file in ImTaverno; empty on an exercise page
    int title = 0;              // numbered text of the chapter title; 0: an empty title
    int exercise = 0;           // 1 to 8 on an exercise page
    bool clearsTyped = false;   // hides Picture2, Label2, Label3 and Text1, enables the cover thumbnail
    bool clearsChoices = false; // hides Label2 and the statements
    bool hidesPicture2 = false;
};

enum class Kind { Typed, Statements, Countdown };

struct Exercise {
    int number;
    int page;
    QString picture;
    Kind kind;
    float answer = 0;             // typed: the right value
    QString unit;                 // typed: "°C" or "bar"
    int rightLabel = 0;           // statements: 5 to 8 (Label5 is A)
    std::vector<int> statements;  // statements: numbered texts of Label5, Label6...
    QString wrongPicture;         // typed: shown after a wrong answer
    bool wrongInPicture2 = false; // ... over the page picture rather than in its place
    QString solutionPicture;      // statements and countdowns: shown by Solution
};

struct Chapter {
    int title; // numbered text
    int firstPage;
};

// Page 1 to 89.
const Page& page(int number);
// Exercise 1 to 8.
const Exercise& exercise(int number);
// The exercise set at that page, 0 for none.
int exerciseAt(int page);
const std::vector<Chapter>& chapters();

} // namespace refrigerants::course
