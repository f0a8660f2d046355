// Strumvalen Guitar - the number of lines of the staff.
#pragma once

/// How many lines the staff has; it never changes after construction.
class Staff {
public:
    static constexpr int STANDARD = 5;

    explicit Staff(int lines) : numberOfLines(lines) {}
    int getNumberOfLines() const { return numberOfLines; }

private:
    int numberOfLines;
};
