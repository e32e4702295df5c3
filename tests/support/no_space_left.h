// A disk that is full while a `NoSpaceLeft` lives: every write to the save's database fails there as it does when the
// system says that no space is left. Other files are written as usual.
//
// It lies beneath the databases opened after `NoSpaceLeft::prepare()`: a fixture calls that before the save opens.
#pragma once

namespace engine {

class NoSpaceLeft {
public:
    // Only the first call does anything.
    static void prepare();

    NoSpaceLeft();
    NoSpaceLeft(const NoSpaceLeft&) = delete;
    NoSpaceLeft& operator=(const NoSpaceLeft&) = delete;
    ~NoSpaceLeft();
};

}  // namespace engine
