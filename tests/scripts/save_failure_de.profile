# A player who has set the music to 50% and earned a few stars.
MusicVolume = 1
PlayerStars = 1200
PlayerName_0 = Ida
