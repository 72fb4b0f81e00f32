// walcheckpoint.h - when a connection copies the write-ahead log back into the database file
#pragma once

class SqliteDb;

// After each commit, copies the log into the database file once the log holds
// four times the database's pages, at least 256 and at most 4096 pages (16 to
// 256 MiB of 64 KiB pages). A copy writes each page once however often it was
// saved, so its cost is bounded by the database's size and stays at most a
// quarter of the log writes. Below the upper bound a log that is copied sooner
// also starts over sooner: its frames then overwrite the log file in place,
// which syncs faster than appending to it.
void InstallWalCheckpoints(SqliteDb& db);
