# A player who has set the music to 50% and not yet played the tutorial.
MusicVolume = 1
PlayerName_0 = Ida
