#pragma once

class CSVModelManager;
class MakeUpTimeManager;
class MoneyManager;
class PositionManager;
class UserDataManager;

// The data managers of the board on screen, for the board's views. Each
// throws std::logic_error when the board has no such manager (before the
// first board is entered): a view that runs without its board is a fault of
// the scene, and the frame loop logs it.
struct CurrentBoard {
  static CSVModelManager& Tables();
  static UserDataManager& Planes();
  static PositionManager& Positions();
  static MoneyManager& Money();
  static MakeUpTimeManager& SpeedUpTimer();
};
