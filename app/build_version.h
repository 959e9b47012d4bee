#pragma once
// The version the build was made from, written by the build itself.
extern const char* const buildVersion; // the project's version
extern const char* const buildCommit;  // the commit, when built from a git checkout; else empty
