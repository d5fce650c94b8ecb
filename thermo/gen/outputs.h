#pragma once
// The three kinds of files the generator writes, each from the coefficient folder.
#include <filesystem>
#include <string>
#include <vector>

namespace thermogen {

struct Paths {
    std::filesystem::path refprops, program;
    std::filesystem::path labels; // where each chart's label placements are listed (empty: nowhere)
};

// Writes bytes under a temporary name and renames it, so a failure leaves no truncated file.
void writeFileAtomically(const std::filesystem::path& target, const std::vector<char>& bytes);

void writeTables(const Paths& paths);
void writeDatabase(const Paths& paths);
void writeDiagrams(const Paths& paths);

} // namespace thermogen
