#!/usr/bin/env python3
"""Writes content/Scenes/Floor10.tmj: a placeholder room until the floor's content lands."""
from tower_floor import placeholder

placeholder("Floor10")
