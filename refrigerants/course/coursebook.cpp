/*
 * Builds the course's fixed tables: the exercises, the pages numbered 1 to kPages with a picture
 * and a title each, and the chapters as a title and a first page. page(), exercise() and
 * chapters() build their table once, on the first call. Exercise pages are taken from the exercise
 * table and given an empty picture, title 475 and their exercise number. Lookups use at(), so a
 * number out of range throws std::out_of_range.
 */
#include "refrigerants/course/coursebook.h"

#include <array>

namespace refrigerants::course {
namespace {

QString kdt(int n) {
    // For example, kdt(116) gives "KDT M116.JPG".
    return QStringLiteral("KDT M%1.JPG").arg(n);
}

std::array<Page, kPages + 1> buildPages() {
    // The extra slot lets page numbers index the array directly; slot 0 stays default.
    std::array<Page, kPages + 1> p{};
    // A run of pages taking consecutive pictures "KDT M<n>.JPG" under one title.
    auto run = [&p](int first, int last, int picture, int title) {
        for (int k = first; k <= last; ++k)
            p[k] = {kdt(picture + k - first), title};
    };
    // The pages no run covers, 8, 17, 23, 31, 35, 41, 47 and 72, are exactly the exercise pages
    // filled in below.
    run(1, 1, 110, 447);
    run(2, 4, 111, 448);
    run(5, 7, 114, 449);
    run(9, 12, 117, 450);
    run(13, 13, 121, 451);
    run(14, 16, 122, 452);
    run(18, 22, 125, 459);
    run(24, 30, 130, 464);
    run(32, 32, 137, 465);
    run(33, 34, 138, 466);
    run(36, 36, 140, 467);
    run(37, 38, 141, 468);
    run(39, 39, 143, 469);
    run(40, 40, 144, 470);
    run(42, 46, 145, 471);
    p[48] = {QStringLiteral("KDT4P90.JPG"), 544};
    p[49] = {QStringLiteral("KDT4P91.JPG"), 544};
    run(50, 51, 7329, 476);
    run(52, 56, 7331, 477);
    run(57, 61, 7336, 478);
    run(62, 64, 7341, 479);
    run(65, 67, 7344, 480);
    run(68, 68, 7347, 481);
    run(69, 71, 7348, 482);
    const char* leaks[] = {"KDT4P367.EMF", "KDT4P368.EMF", "KDT4P368a.EMF", "KDT4P369.EMF"};
    for (int k = 0; k < 4; ++k)
        p[73 + k] = {QString::fromLatin1(leaks[k]), 545};
    const char* repairs[] = {"KDT4P369a.EMF", "KDT4P370.EMF",  "KDT4P370a.EMF", "KDT4P371.EMF",
                             "KDT4P372.EMF",  "KDT4P372a.EMF", "KDT4P373.EMF",  "KDT4P373a.EMF",
                             "KDT4P374.EMF",  "KDT4P374a.EMF", "KDT4P375.EMF",  "KDT4P376.EMF"};
    for (int k = 0; k < 12; ++k)
        p[77 + k] = {QString::fromLatin1(repairs[k]), 546};
    p[89] = {QStringLiteral("KDT4_merci.EMF"), 0};
    // Exercise pages are filled last, over the default slots the runs left open.
    for (int k = 1; k <= kExercises; ++k)
        p[exercise(k).page] = {QString(), 475, k};
    // AfficherPage reads these flags only on pages without an exercise.
    for (int k : {7, 9, 30, 32, 40, 42})
        p[k].clearsTyped = true;
    for (int k : {16, 18, 22, 24})
        p[k].clearsChoices = true;
    for (int k : {22, 24})
        p[k].hidesPicture2 = true;
    return p;
}

} // namespace

const Exercise& exercise(int number) {
    // The table is listed in exercise-number order, so number - 1 indexes it.
    static const std::array<Exercise, kExercises> all = {{
        {1,
         8,
         QStringLiteral("KDT M116ex1-33.JPG"),
         Kind::Typed,
         -10.f,
         QStringLiteral("°C"),
         0,
         {},
         QStringLiteral("KDT M116ex1-33-c.JPG"),
         true,
         {}},
        {2,
         17,
         QStringLiteral("KDT M124ex1-34.JPG"),
         Kind::Statements,
         0,
         {},
         6,
         {454, 453, 455, 456},
         {},
         false,
         QStringLiteral("KDT M124ex1-34c.JPG")},
        {3,
         23,
         QStringLiteral("KDT M129ex1-35.JPG"),
         Kind::Statements,
         0,
         {},
         5,
         {460, 461, 462},
         {},
         false,
         QStringLiteral("KDT M129ex1-35c.JPG")},
        {4,
         31,
         QStringLiteral("KDT M136ex1-36.JPG"),
         Kind::Typed,
         9.f,
         QStringLiteral("bar"),
         0,
         {},
         QStringLiteral("KDT M136ex1-36c.JPG"),
         false,
         {}},
        {5,
         35,
         QStringLiteral("KDT M139ex1-37.JPG"),
         Kind::Countdown,
         0,
         {},
         0,
         {},
         {},
         false,
         QStringLiteral("KDT M139ex1-37c.JPG")},
        {6,
         41,
         QStringLiteral("KDT M144ex1-38.JPG"),
         Kind::Typed,
         -25.f,
         QStringLiteral("°C"),
         0,
         {},
         QStringLiteral("KDT M144ex1-38c.JPG"),
         false,
         {}},
        {7,
         47,
         QStringLiteral("KDT M149ex1-39.JPG"),
         Kind::Countdown,
         0,
         {},
         0,
         {},
         {},
         false,
         QStringLiteral("KDT M149ex1-39c.JPG")},
        {8,
         72,
         QStringLiteral("KDT M7350ex7-1.JPG"),
         Kind::Countdown,
         0,
         {},
         0,
         {},
         {},
         false,
         QStringLiteral("KDT M7350ex7-1c.JPG")},
    }};
    // A number of 0 or above kExercises throws.
    return all.at(static_cast<size_t>(number - 1));
}

const Page& page(int number) {
    static const std::array<Page, kPages + 1> pages = buildPages();
    return pages.at(static_cast<size_t>(number));
}

// A linear search over the eight exercises; a page without an exercise gives 0.
int exerciseAt(int pageNumber) {
    for (int k = 1; k <= kExercises; ++k)
        if (exercise(k).page == pageNumber) return k;
    return 0;
}

const std::vector<Chapter>& chapters() {
    // Each chapter's first page is the start of a run in buildPages, listed in course order.
    static const std::vector<Chapter> all = {
        {447, 1},  {448, 2},  {449, 5},  {450, 9},  {451, 13}, {452, 14}, {459, 18}, {464, 24}, {465, 32},
        {466, 33}, {467, 36}, {468, 37}, {469, 39}, {470, 40}, {471, 42}, {544, 48}, {476, 50}, {477, 52},
        {478, 57}, {479, 62}, {480, 65}, {481, 68}, {482, 69}, {545, 73}, {546, 77}};
    return all;
}

} // namespace refrigerants::course
